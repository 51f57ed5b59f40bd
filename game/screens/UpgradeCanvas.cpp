/*
 * Runs two independent prompts on one world canvas. The sell panel simply follows its two events,
 * while the upgrade panel depends on an offer flag set by events and on the state of the shop,
 * which is looked up afresh in ShowUpgradePanel.
 */
#include "game/screens/UpgradeCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "game/screens/GameCanvas.h"

namespace Brisklet::Game {

void UpgradeCanvas::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<UpgradeCanvas>("UpgradeCanvas")
        .Inherit<Engine::Behaviour>()
        .Field("target", &UpgradeCanvas::target)
        .Field("upgradePanel", &UpgradeCanvas::upgradePanel)
        .Required()
        .Field("sellPanel", &UpgradeCanvas::sellPanel)
        .Required()
        .Field("growthRate", &UpgradeCanvas::growthRate);
}

void UpgradeCanvas::OnEnable() {
    _subscriptions.Enable();
}

void UpgradeCanvas::OnDisable() {
    _subscriptions.Disable();
}

void UpgradeCanvas::Update() {
    // This override replaces the base Update, so the base must be called for the canvas to keep
    // following its target.
    GroundFollowingCanvas::Update();
    // What the player can afford and whether the shop is open can change during an offer without
    // an event arriving here, so the panel is checked again every frame.
    if (_upgradeOffered) ShowUpgradePanel();
}

void UpgradeCanvas::ShowUpgradePanel() const {
    const GameCanvas* shop = Tavoro::Common::Menu<GameCanvas>::Instance();
    // Once the shop itself is open the prompt has done its work; it would only crowd the cards.
    const bool shopOpen = shop && shop->upgradePanel && shop->upgradePanel->activeInHierarchy();
    const bool shown = _upgradeOffered && !shopOpen && (!shop || shop->CanBuyAnything());
    // This runs every frame during an offer; comparing first limits SetActive to real changes.
    if (upgradePanel->activeSelf() != shown) upgradePanel->SetActive(shown);
}

void UpgradeCanvas::OnUpgradeCanvasOpened(Engine::Object*, const UpgradeCanvasOpenedEvent&) {
    _upgradeOffered = true;
    ShowUpgradePanel();
}

void UpgradeCanvas::OnUpgradeCanvasClosed(Engine::Object*, const UpgradeCanvasClosedEvent&) {
    _upgradeOffered = false;
    // Update stops checking once the offer ends, so the panel has to be hidden here.
    ShowUpgradePanel();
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
