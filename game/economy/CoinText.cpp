#include "game/economy/CoinText.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/GeneralNumberText.h"
#include "game/prefs/PrefsEntries.h"
#include "game/events/ListenerSwitch.h"

namespace Brisklet::Game {

void CoinText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CoinText>("CoinText")
        .Inherit<Engine::Behaviour>()
        .Field("coinText", &CoinText::coinText)
        .Required();
}

void CoinText::OnEnable() {
    ListenerSwitch::Toggle<CoinAmountChangedEvent, &CoinText::OnCoinAmountChanged>(this, true);
}

void CoinText::Start() {
    SetCoinText(static_cast<float>(PrefsEntries::Coin.Value()));
}

void CoinText::OnDisable() {
    ListenerSwitch::Toggle<CoinAmountChangedEvent, &CoinText::OnCoinAmountChanged>(this, false);
}

void CoinText::SetCoinText(float amount) {
    coinText->text = GeneralNumberText::Format(amount);
}

void CoinText::OnCoinAmountChanged(Engine::Object*, const CoinAmountChangedEvent&) {
    SetCoinText(static_cast<float>(PrefsEntries::Coin.Value()));
}

}  // namespace Brisklet::Game
