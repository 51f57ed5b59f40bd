/*
 * Shows, hides and enlarges one sell panel purely in answer to events. The subscriptions are
 * switched on and off with the component, and following the target is left to the base class.
 */
#include "game/screens/SellCanvas.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void SellCanvas::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SellCanvas>("SellCanvas")
        .Inherit<Engine::Behaviour>()
        .Field("target", &SellCanvas::target)
        .Field("sellPanel", &SellCanvas::sellPanel)
        .Required()
        .Field("growthRate", &SellCanvas::growthRate);
}

void SellCanvas::OnEnable() {
    _subscriptions.Enable();
}

void SellCanvas::OnDisable() {
    _subscriptions.Disable();
}

void SellCanvas::OnSellCanvasOpened(Engine::Object*, const SellCanvasOpenedEvent&) {
    sellPanel->SetActive(true);
}

void SellCanvas::OnSellPanelClosed(Engine::Object*, const SellPanelClosedEvent&) {
    sellPanel->SetActive(false);
}

void SellCanvas::OnChangedSize(Engine::Object*, const ChangedSizeEvent&) {
    // The size step is applied whether or not the panel is showing, so a panel hidden during an
    // upgrade comes up at the right size later.
    Grow(*sellPanel);
}

}  // namespace Brisklet::Game
