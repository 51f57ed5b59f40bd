#pragma once
// The world canvas with the sell panel: shown when food asks the player to sell (SellCanvasOpenedEvent),
// hidden when the player enters the sell area (SellPanelClosedEvent), grown by every size upgrade.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/SellCanvasOpenedEvent.h"
#include "game/events/SellPanelClosedEvent.h"
#include "game/screens/GroundFollowingCanvas.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class SellCanvas : public GroundFollowingCanvas {
public:
    Engine::Ref<Engine::GameObject> sellPanel;  ///< the sell panel (designer-set)

    /// Registers the component with target, sellPanel and growthRate.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSellCanvasOpened(Engine::Object* sender, const SellCanvasOpenedEvent& e);
    void OnSellPanelClosed(Engine::Object* sender, const SellPanelClosedEvent& e);
    void OnChangedSize(Engine::Object* sender, const ChangedSizeEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&SellCanvas::OnSellCanvasOpened, &SellCanvas::OnSellPanelClosed,
                                            &SellCanvas::OnChangedSize>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
