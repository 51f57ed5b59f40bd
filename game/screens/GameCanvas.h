#pragma once
// The game screen with the upgrade panel: three buy buttons (capacity, speed, size) whose prices
// multiply by priceButtonAmount after each purchase, at most four purchases per kind. A purchase
// emits one Changed...Event with the price paid; the coin manager subtracts it and the player, the
// vacuum and the cameras apply the upgrade. While the screen is open, the upgrade panel follows the
// player in and out of the upgrade area and every frame each button image is grey when its kind cannot
// be bought and white otherwise. Each button shows its price ("MAX" once sold out) and, when given a
// count label, the purchases made ("2/4"). The size button locks itself for 0.21 s on every click it
// takes.
// The purchase counts are stored (PrefsEntries): a new game screen starts from them, its prices
// multiplied once per purchase, so a restart keeps what was paid for.
//
//   In content: "onClick": [{"target": "#Canvas/Game/GameCanvas", "method": "PlayerChangeSizeButton"}]
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/events/Subscriptions.h"
#include "framework/flow/Menu.h"
#include "framework/prefs/PrefsEntryInt.h"
#include "game/events/UpgradeAreaExitTriggeredEvent.h"
#include "game/events/UpgradeAreaTriggeredEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class GameCanvas : public Tavoro::Common::Menu<GameCanvas> {
public:
    Engine::Ref<Engine::GameObject> upgradePanel;  ///< the panel with the three buy buttons (designer-set)
    int capacityButtonPrice = 0;                   ///< price of the next capacity upgrade (designer-set)
    int speedButtonPrice = 0;                      ///< price of the next speed upgrade (designer-set)
    int sizeButtonPrice = 0;                       ///< price of the next size upgrade (designer-set)
    int priceButtonAmount = 2;                     ///< factor applied to a kind's price after each purchase
    Engine::Ref<Engine::TextLabel> capacityText;   ///< price label of the capacity button (designer-set)
    Engine::Ref<Engine::TextLabel> speedText;      ///< price label of the speed button (designer-set)
    Engine::Ref<Engine::TextLabel> sizeText;       ///< price label of the size button (designer-set)
    Engine::Ref<Engine::Image> capacityImage;      ///< capacity button image, tinted by affordability
    Engine::Ref<Engine::Image> speedImage;         ///< speed button image, tinted by affordability
    Engine::Ref<Engine::Image> sizeImage;          ///< size button image, tinted by affordability
    Engine::Ref<Engine::Button> sizeButton;        ///< the size buy button, locked briefly after each click
    Engine::Ref<Engine::TextLabel> capacityCountText;  ///< "bought/4" on the capacity button (optional)
    Engine::Ref<Engine::TextLabel> speedCountText;     ///< "bought/4" on the speed button (optional)
    Engine::Ref<Engine::TextLabel> sizeCountText;      ///< "bought/4" on the size button (optional)
    bool isActiveCanvas = false;                       ///< true from enable to disable
    int capacityClickCount = 0;                        ///< capacity purchases made so far
    int speedClickCount = 0;                           ///< speed purchases made so far
    int sizeClickCount = 0;                            ///< size purchases made so far

    /// Buys a capacity upgrade when the balance covers its price and fewer than four were bought.
    void PlayerChangeCapacityButton();
    /// Buys a speed upgrade under the same rule.
    void PlayerChangeSpeedButton();
    /// Locks the size button for 0.21 s (if it is interactable), then buys a size upgrade under the same
    /// rule.
    void PlayerChangeSizeButton();

    /// Whether the balance covers the next purchase of some kind that is not sold out.
    bool CanBuyAnything() const;

    /// Registers the menu, its fields and the three buy actions with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    /// Restores the stored purchase counts and their prices, then shows the prices.
    void Start() override;
    void Update() override;
    /// Also releases a size-button lock still pending, since its routine ends with the closed screen.
    void OnDisable() override;

private:
    using StoredCount = Tavoro::Common::PrefsUtils::PrefsEntryInt;
    template <class TEvent>
    void Buy(int& price, int& clickCount, const StoredCount& stored);
    void ShowCard(int price, int clickCount, Engine::TextLabel& priceText,
                  Engine::TextLabel* countText) const;
    void ShowCards() const;
    void RestorePurchases(int& price, int& clickCount, const StoredCount& stored) const;
    Engine::Routine WaitAndActiveButton(float waitTime, Engine::Ref<Engine::Button> btn);
    void OnUpgradeAreaTriggered(Engine::Object* sender, const UpgradeAreaTriggeredEvent& e);
    void OnUpgradeAreaExitTriggered(Engine::Object* sender, const UpgradeAreaExitTriggeredEvent& e);

    bool _sizeButtonLocked = false;
    Tavoro::Common::EventBus::Subscriptions<&GameCanvas::OnUpgradeAreaTriggered,
                                            &GameCanvas::OnUpgradeAreaExitTriggered>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
