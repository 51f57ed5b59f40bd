#pragma once
// The only writer of the coin balance (the Coin preference entry, read afresh on every use): adds the
// price of every collected dollar, subtracts the price of every bought upgrade and announces each such
// change with CoinAmountChangedEvent; zeroes the balance, silently, when the win screen's next-level
// button is pressed. In development builds the key W opens the win screen (a shortcut).
#include "engine/core/Behaviour.h"
#include "framework/events/Subscriptions.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/NextLevelButtonClickedEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class CoinManager : public Engine::Behaviour {
public:
    /// The stored coin balance.
    int CurrentCoinAmount() const;
    /// Whether the balance covers price (an equal balance does).
    bool CanBuy(int price) const;

    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ChangeMoney(int delta);
    void MoneyZero();
    void OnDollarCollected(Engine::Object* sender, const DollarCollectedEvent& e);
    void OnChangedCapacity(Engine::Object* sender, const ChangedCapacityEvent& e);
    void OnChangedSpeedEvent(Engine::Object* sender, const ChangedSpeedEvent& e);
    void OnChangedSizeEvent(Engine::Object* sender, const ChangedSizeEvent& e);
    void OnNextLevelButtonClicked(Engine::Object* sender, const NextLevelButtonClickedEvent& e);
    Tavoro::Common::EventBus::Subscriptions<
        &CoinManager::OnNextLevelButtonClicked, &CoinManager::OnDollarCollected,
        &CoinManager::OnChangedCapacity, &CoinManager::OnChangedSpeedEvent, &CoinManager::OnChangedSizeEvent>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
