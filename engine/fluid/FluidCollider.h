#pragma once
// Scene component that gives its object a shape in every fluid: solid colliders push particles
// out, report-only ones only produce contacts. The shape follows the object's world position,
// rotation and accumulated scale in every step.
//
//   auto* mouth = vacuum->AddComponent<Engine::FluidCollider>();
//   mouth->shape = Engine::Fluid::ColliderShape::Sphere(0.3f);
//   mouth->isSolid = false;
#include "engine/core/Behaviour.h"
#include "engine/fluid/ColliderShape.h"

namespace Engine {

class TypeRegistry;

class FluidCollider : public Behaviour {
public:
    /// Registers the component, its shape record and the shape enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Shape in the object's own space (before its scale).
    Fluid::ColliderShape shape = Fluid::ColliderShape::Sphere(0.5f);
    /// Solid (pushes particles out) or report-only.
    bool isSolid = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
