#pragma once
// The world canvas with the upgrade panel and a second sell panel. The upgrade panel is offered when
// the player walks out of the sell area until the player leaves the upgrade area, and shows while it
// is offered and the game screen's shop has something affordable and is not open (always, without a
// game screen); the sell
// panel shows when the backpack is full and hides when the player enters the sell area. Size upgrades grow
// the upgrade panel only.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/UpgradeCanvasClosedEvent.h"
#include "game/events/UpgradeCanvasOpenedEvent.h"
#include "game/screens/GroundFollowingCanvas.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class UpgradeCanvas : public GroundFollowingCanvas {
public:
    Engine::Ref<Engine::GameObject> upgradePanel;  ///< the upgrade panel (designer-set)
    Engine::Ref<Engine::GameObject> sellPanel;     ///< a second sell panel (designer-set)

    /// Registers the component with target, upgradePanel, sellPanel and growthRate.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;
    /// Follows the target and shows the upgrade panel while it is offered and worth a visit.
    void Update() override;

private:
    void OnUpgradeCanvasOpened(Engine::Object* sender, const UpgradeCanvasOpenedEvent& e);
    void OnUpgradeCanvasClosed(Engine::Object* sender, const UpgradeCanvasClosedEvent& e);
    void OnChangedSize(Engine::Object* sender, const ChangedSizeEvent& e);
    void OnFull(Engine::Object* sender, const FullEvent& e);
    void OnSellAreaTriggered(Engine::Object* sender, const SellAreaTriggeredEvent& e);
    void ShowUpgradePanel() const;

    bool _upgradeOffered = false;
    Tavoro::Common::EventBus::Subscriptions<
        &UpgradeCanvas::OnUpgradeCanvasOpened, &UpgradeCanvas::OnUpgradeCanvasClosed,
        &UpgradeCanvas::OnChangedSize, &UpgradeCanvas::OnFull, &UpgradeCanvas::OnSellAreaTriggered>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
