#pragma once
// A part of a scene object. Owned by its GameObject; destroying a component
// removes only it. Components with moments derive from Behaviour.
#include <vector>

#include "engine/core/ComponentIndex.h"
#include "engine/core/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    /// First component of type T (or implementing interface T) on the same object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// The Behaviour view of this component, or nullptr for plain components.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class ComponentIndex;
    GameObject* _gameObject = nullptr;
    ComponentIndex::TypeEntry* _indexEntry = nullptr;  // set while it is in the type lists
    uint64_t _indexSequence = 0;
};

}  // namespace Engine
