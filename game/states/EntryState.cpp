/*
 * Holds the game at its start until a press that no blocker covers, then moves the state machine
 * on and emits the camera event.
 */
#include "game/states/EntryState.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/flow/StateMachine.h"
#include "game/events/CameraChangedEvent.h"
#include "game/screens/PlayStartBlocker.h"

namespace Brisklet::Game {

void EntryState::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EntryState>("EntryState").Inherit<Tavoro::StateMachine::State>();
}

void EntryState::Update() {
    if (!PlayStartBlocker::PressStartsPlay()) return;
    // The transition is requested first, so the camera event goes out after the move to the next
    // state was asked for.
    StateMachine->TransitionToNextState();
    Tavoro::Common::EventBus::EventBus<CameraChangedEvent>::Emit(this, CameraChangedEvent());
}

}  // namespace Brisklet::Game
