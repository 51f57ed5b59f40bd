/*
 * Shows the stored coin balance as formatted text, once at Start and again after each change event
 * received while enabled.
 */
#include "game/economy/CoinText.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/GeneralNumberText.h"
#include "game/prefs/PrefsEntries.h"

namespace Brisklet::Game {

void CoinText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CoinText>("CoinText")
        .Inherit<Engine::Behaviour>()
        .Field("coinText", &CoinText::coinText)
        .Required();
}

void CoinText::OnEnable() {
    _subscriptions.Enable();
}

void CoinText::Start() {
    // Events report only changes, so the first figure has to be read here.
    SetCoinText(static_cast<float>(PrefsEntries::Coin.Value()));
}

void CoinText::OnDisable() {
    _subscriptions.Disable();
}

void CoinText::SetCoinText(float amount) {
    coinText->text = GeneralNumberText::Format(amount);
}

void CoinText::OnCoinAmountChanged(Engine::Object*, const CoinAmountChangedEvent&) {
    // Reads the entry rather than the event's amount, which relies on CoinManager storing the
    // balance before it emits.
    SetCoinText(static_cast<float>(PrefsEntries::Coin.Value()));
}

}  // namespace Brisklet::Game
