/*
 * Books the win first and shows its screen second, either within OnEnter or from a coroutine that
 * waits, so the progression manager has been told before the celebration starts.
 */
#include "game/states/WinState.h"

#include "engine/content/TypeRegistry.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/ProgressionManager.h"
#include "game/screens/WinCanvas.h"

namespace Brisklet::Game {

void WinState::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<WinState>("WinState")
        .Inherit<Tavoro::StateMachine::State>()
        .Field("celebrationSeconds", &WinState::celebrationSeconds);
}

void WinState::OnEnter() {
    using Tavoro::Common::LevelManagement::LevelServiceLocator;
    LevelServiceLocator::Instance().ActiveProgressionManager()->HandleLevelComplete(true);
    // A zero or negative delay starts no coroutine, so the screen opens before OnEnter returns.
    if (celebrationSeconds <= 0.0f)
        Tavoro::Common::Menu<WinCanvas>::Open();
    else
        StartRoutine(WaitAndOpenWinCanvas(celebrationSeconds));
}

Engine::Routine WinState::WaitAndOpenWinCanvas(float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    Tavoro::Common::Menu<WinCanvas>::Open();
}

}  // namespace Brisklet::Game
