/*
 * Turns a click on the win screen's button into an event followed by a level load. The listener is
 * attached only between OnEnable and OnDisable.
 */
#include "game/screens/WinCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/levels/LevelServiceLocator.h"
#include "game/events/NextLevelButtonClickedEvent.h"

namespace Brisklet::Game {

void WinCanvas::RegisterType(Engine::TypeRegistry& registry) {
    RegisterMenuFields(registry.Component<WinCanvas>("WinCanvas").Inherit<Tavoro::Common::Menu<>>())
        .Field("nextLevelButton", &WinCanvas::nextLevelButton)
        .Required();
}

void WinCanvas::OnEnable() {
    nextLevelButton->onClick.AddListener<&WinCanvas::OnNextLevelButtonClicked>(this);
}

void WinCanvas::OnDisable() {
    // The button can be destroyed before this screen during teardown, so it is checked here,
    // unlike in OnEnable, where the required field must be set.
    if (Engine::Button* button = nextLevelButton.get())
        button->onClick.RemoveListener<&WinCanvas::OnNextLevelButtonClicked>(this);
}

void WinCanvas::OnNextLevelButtonClicked() {
    // The event goes out before the load is requested, so that the coins are zeroed first. The
    // loader is used directly, so one must be active by the time this button can be clicked.
    Tavoro::Common::EventBus::EventBus<NextLevelButtonClickedEvent>::Emit(this,
                                                                          NextLevelButtonClickedEvent());
    Tavoro::Common::LevelManagement::LevelServiceLocator::Instance().ActiveLoader()->LoadNextLevel();
}

}  // namespace Brisklet::Game
