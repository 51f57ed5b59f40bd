#include "game/screens/SellCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "game/events/ListenerSwitch.h"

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
    Listen(true);
}

void SellCanvas::OnDisable() {
    Listen(false);
}

void SellCanvas::Listen(bool add) {
    ListenerSwitch::Toggle<SellCanvasOpenedEvent, &SellCanvas::OnSellCanvasOpened>(this, add);
    ListenerSwitch::Toggle<SellPanelClosedEvent, &SellCanvas::OnSellPanelClosed>(this, add);
    ListenerSwitch::Toggle<ChangedSizeEvent, &SellCanvas::OnChangedSize>(this, add);
}

void SellCanvas::OnSellCanvasOpened(Engine::Object*, const SellCanvasOpenedEvent&) {
    sellPanel->SetActive(true);
}

void SellCanvas::OnSellPanelClosed(Engine::Object*, const SellPanelClosedEvent&) {
    sellPanel->SetActive(false);
}

void SellCanvas::OnChangedSize(Engine::Object*, const ChangedSizeEvent&) {
    Grow(*sellPanel);
}

}  // namespace Brisklet::Game
