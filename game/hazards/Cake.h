#pragma once
// A cake holding food pieces as children: once its last piece has been eaten (and so left it),
// the cake destroys its scene object.
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Cake final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Destroys the cake's object when its transform has no child left.
    void Update() override;
};

}  // namespace Brisklet::Game
