#pragma once
// An oriented box collider: size along the object's local axes, around its centre.
#include "engine/physics/Collider.h"

namespace Engine {

class TypeRegistry;

class BoxCollider final : public Collider {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Edge lengths in local space; each must be positive.
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

    bool AppendTriangles(std::vector<Vector3>& out) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    Vector3 _size = Vector3::One();
};

}  // namespace Engine
