#pragma once
// A sphere collider of a radius around its centre; the largest axis of the object's scale applies.
#include "engine/physics/Collider.h"

namespace Engine {

class TypeRegistry;

class SphereCollider final : public Collider {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Radius in local space; must be positive.
    float radius() const { return _radius; }
    void SetRadius(float radius);

    bool AppendTriangles(std::vector<Vector3>& out) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
