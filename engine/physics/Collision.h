#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other collider and where they touch.
// Valid only during the call; copy what you need to keep.
#include <span>
#include <vector>

#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    /// The other collider.
    Collider& collider() const { return *_other; }
    /// The other collider's scene object.
    GameObject& gameObject() const;
    /// The other collider's transform.
    Transform& transform() const;
    /// The body the other collider is attached to, or nullptr.
    Rigidbody* rigidbody() const;
    /// Contact points of this step (empty on exit).
    std::span<const ContactPoint> contacts() const { return _contacts; }
    int contactCount() const { return static_cast<int>(_contacts.size()); }

private:
    friend class ContactTracker;
    Collider* _other = nullptr;
    std::vector<ContactPoint> _contacts;
};

}  // namespace Engine
