#pragma once
// Turns an arrow within its local x-y plane so that it points at a target, by the heading to the
// target in the world's x-z plane.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class ArrowRotateScript final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Transform> target;  ///< what the arrow points at

protected:
    /// Own local rotation = atan2(dx, dz) in degrees − 180 about the forward axis.
    void Update() override;
};

}  // namespace Brisklet::Game
