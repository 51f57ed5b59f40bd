/*
 * Connects the try-again button to the level loader only between OnEnable and OnDisable, so
 * reopening the screen does not stack a second listener and one click asks for one reload.
 */
#include "game/screens/DieCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "framework/levels/LevelServiceLocator.h"

namespace Brisklet::Game {

void DieCanvas::RegisterType(Engine::TypeRegistry& registry) {
    RegisterMenuFields(registry.Component<DieCanvas>("DieCanvas").Inherit<Tavoro::Common::Menu<>>())
        .Field("tryAgainButton", &DieCanvas::tryAgainButton)
        .Required();
}

void DieCanvas::OnEnable() {
    tryAgainButton->onClick.AddListener<&DieCanvas::OnTryAgainButtonClicked>(this);
}

void DieCanvas::OnDisable() {
    // The reference can be empty by the time the screen is disabled, so it is checked before use.
    if (Engine::Button* button = tryAgainButton.get())
        button->onClick.RemoveListener<&DieCanvas::OnTryAgainButtonClicked>(this);
}

void DieCanvas::OnTryAgainButtonClicked() {
    Tavoro::Common::LevelManagement::LevelServiceLocator::Instance().ActiveLoader()->ReloadCurrentLevel();
}

}  // namespace Brisklet::Game
