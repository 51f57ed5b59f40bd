/*
 * Listens for finished level loads while enabled and, if the main screen exists but is hidden,
 * puts it back in its state from before play.
 */
#include "game/screens/MainScreenOnLevelLoad.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "game/screens/MainCanvas.h"

namespace Brisklet::Game {

void MainScreenOnLevelLoad::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MainScreenOnLevelLoad>("MainScreenOnLevelLoad").Inherit<Engine::Behaviour>();
}

void MainScreenOnLevelLoad::OnEnable() {
    _subscriptions.Enable();
}

void MainScreenOnLevelLoad::OnDisable() {
    _subscriptions.Disable();
}

void MainScreenOnLevelLoad::OnLevelLoadCompleted(
    Engine::Object*, const Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent&) {
    const MainCanvas* main = Tavoro::Common::Menu<MainCanvas>::Instance();
    // If the main screen is already up, nothing needs reopening. Otherwise the stick must be
    // hidden below as well, since MainCanvas itself does that only in Start.
    if (!main || main->gameObject().activeInHierarchy()) return;
    Tavoro::Common::Menu<MainCanvas>::Open();
    // As before the first level: the stick shows again with the first touch.
    if (Engine::GameObject* stick = main->moveCanvas.get()) stick->SetActive(false);
}

}  // namespace Brisklet::Game
