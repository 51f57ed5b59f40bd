/*
 * Passes one registry through the state classes in turn, so that each class describes its own
 * name, base and fields.
 */
#include "game/states/StateTypes.h"

#include "game/states/DieState.h"
#include "game/states/EntryState.h"
#include "game/states/GameplayState.h"
#include "game/states/WinState.h"

namespace Brisklet::Game {

void RegisterStateTypes(Engine::TypeRegistry& registry) {
    EntryState::RegisterType(registry);
    GameplayState::RegisterType(registry);
    WinState::RegisterType(registry);
    DieState::RegisterType(registry);
}

}  // namespace Brisklet::Game
