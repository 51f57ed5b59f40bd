/*
 * Turns game events into changes of the stored coin balance, keeping no copy of its own. Collected
 * dollars and bought upgrades both go through ChangeMoney, which writes the entry and then tells
 * listeners; the next-level reset goes through MoneyZero instead.
 */
#include "game/economy/CoinManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/events/EventBus.h"
#include "game/events/CoinAmountChangedEvent.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/WinCanvas.h"

namespace Brisklet::Game {

int CoinManager::CurrentCoinAmount() const {
    return PrefsEntries::Coin.Value();
}

bool CoinManager::CanBuy(int price) const {
    return CurrentCoinAmount() >= price;
}

void CoinManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CoinManager>("CoinManager").Inherit<Engine::Behaviour>();
}

void CoinManager::OnEnable() {
    _subscriptions.Enable();
}

void CoinManager::Update() {
    // A development shortcut: players steer with WASD, so release builds leave W to the joystick.
    if constexpr (Engine::Application::isDevelopmentBuild()) {
        // This function is no template, so the branch must still compile in release builds, though
        // it is discarded there.
        if (Engine::Input::GetKeyDown(Engine::KeyCode::W)) Tavoro::Common::Menu<WinCanvas>::Open();
    }
}

void CoinManager::OnDisable() {
    _subscriptions.Disable();
}

// Stores before emitting, because listeners such as CoinText read the entry again instead of the
// event's amount. With 50 stored, a delta of -20 stores 30 and announces 30. No lower bound is
// applied here.
void CoinManager::ChangeMoney(int delta) {
    PrefsEntries::Coin.SetValue(PrefsEntries::Coin.Value() + delta);
    Tavoro::Common::EventBus::EventBus<CoinAmountChangedEvent>::Emit(
        this, CoinAmountChangedEvent(CurrentCoinAmount()));
}

// Emits nothing, so a CoinText already on screen keeps its figure until the next change event.
void CoinManager::MoneyZero() {
    PrefsEntries::Coin.SetValue(0);
}

void CoinManager::OnDollarCollected(Engine::Object*, const DollarCollectedEvent& e) {
    Engine::Log::Info("Comes from dollar added");
    ChangeMoney(e.DollarPrice);
}

// A price of 0 is an upgrade bought earlier being put back on a new character: nothing to charge.
void CoinManager::OnChangedCapacity(Engine::Object*, const ChangedCapacityEvent& e) {
    if (e.CapacityButtonPrice == 0) return;
    Engine::Log::Info("Change money exists.");
    ChangeMoney(-e.CapacityButtonPrice);
}

void CoinManager::OnChangedSpeedEvent(Engine::Object*, const ChangedSpeedEvent& e) {
    // As with capacity, a price of 0 returns before ChangeMoney, so no change event goes out
    // either.
    if (e.SpeedButtonPrice == 0) return;
    ChangeMoney(-e.SpeedButtonPrice);
}

void CoinManager::OnChangedSizeEvent(Engine::Object*, const ChangedSizeEvent& e) {
    if (e.SizeButtonPrice == 0) return;
    ChangeMoney(-e.SizeButtonPrice);
}

void CoinManager::OnNextLevelButtonClicked(Engine::Object*, const NextLevelButtonClickedEvent&) {
    MoneyZero();
}

}  // namespace Brisklet::Game
