#pragma once
// Marks a honey source in the level content; it has no members or behaviour of its own (the
// engine's FluidEmitter on the same object releases the honey).
//
//   { "type": "Emitter" }   // beside { "type": "FluidEmitter", ... } in a level template
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Emitter final : public Engine::Behaviour {
public:
    /// Describes the (empty) type to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
