/*
 * Registers a marker component without fields, so level content can name it.
 */
#include "game/vacuum/Emitter.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void Emitter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Emitter>("Emitter").Inherit<Engine::Behaviour>();
}

}  // namespace Brisklet::Game
