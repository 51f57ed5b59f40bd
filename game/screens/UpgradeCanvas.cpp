#include "game/screens/UpgradeCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "game/screens/ListenerToggle.h"

namespace Brisklet::Game {

void UpgradeCanvas::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<UpgradeCanvas>("UpgradeCanvas")
        .Inherit<Engine::Behaviour>()
        .Field("target", &UpgradeCanvas::target)
        .Field("upgradePanel", &UpgradeCanvas::upgradePanel)
        .Field("sellPanel", &UpgradeCanvas::sellPanel)
        .Field("growthRate", &UpgradeCanvas::growthRate);
}

void UpgradeCanvas::OnEnable() {
    Listen(true);
}

void UpgradeCanvas::OnDisable() {
    Listen(false);
}

void UpgradeCanvas::Listen(bool add) {
    ListenerToggle::Toggle<UpgradeCanvasOpenedEvent, &UpgradeCanvas::OnUpgradeCanvasOpened>(this, add);
    ListenerToggle::Toggle<UpgradeCanvasClosedEvent, &UpgradeCanvas::OnUpgradeCanvasClosed>(this, add);
    ListenerToggle::Toggle<ChangedSizeEvent, &UpgradeCanvas::OnChangedSize>(this, add);
    ListenerToggle::Toggle<FullEvent, &UpgradeCanvas::OnFull>(this, add);
    ListenerToggle::Toggle<SellAreaTriggeredEvent, &UpgradeCanvas::OnSellAreaTriggered>(this, add);
}

void UpgradeCanvas::OnUpgradeCanvasOpened(Engine::Object*, const UpgradeCanvasOpenedEvent&) {
    upgradePanel->SetActive(true);
}

void UpgradeCanvas::OnUpgradeCanvasClosed(Engine::Object*, const UpgradeCanvasClosedEvent&) {
    upgradePanel->SetActive(false);
}

void UpgradeCanvas::OnChangedSize(Engine::Object*, const ChangedSizeEvent&) {
    Grow(*upgradePanel);
}

void UpgradeCanvas::OnFull(Engine::Object*, const FullEvent&) {
    sellPanel->SetActive(true);
}

void UpgradeCanvas::OnSellAreaTriggered(Engine::Object*, const SellAreaTriggeredEvent&) {
    sellPanel->SetActive(false);
}

}  // namespace Brisklet::Game
