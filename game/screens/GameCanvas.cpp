/*
 * Sells three kinds of upgrade against the stored coin balance. Start rebuilds each kind's price
 * and count from storage; the button methods then go through Buy, which checks the purchase, emits
 * the event, raises the price, stores the count and refreshes the cards. Price and count must
 * advance together, because only the count is stored and the price is recomputed from it.
 * Affordability is shown separately, by tinting in Update, as the balance can change without a
 * purchase here.
 */
#include "game/screens/GameCanvas.h"

#include <algorithm>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventBus.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/prefs/PrefsEntries.h"

namespace Brisklet::Game {

namespace {

constexpr int MaxPurchaseIndex = 3;  // a kind whose click count is above this is sold out
constexpr float SizeButtonLockTime = 0.21f;
// Light enough that the dark price reads on it at 4.5:1 or better.
constexpr Engine::Color Unaffordable{0.8f, 0.8f, 0.8f, 1.0f};

// The count is the number already bought, so counts 0 to 3 pass and allow four purchases; a count
// of 4 fails whatever the balance. A balance equal to the price is enough.
bool CanPurchase(int price, int clickCount) {
    return PrefsEntries::Coin.Value() >= price && clickCount <= MaxPurchaseIndex;
}

void Tint(Engine::Image& image, int price, int clickCount) {
    image.color = CanPurchase(price, clickCount) ? Engine::Color::White() : Unaffordable;
}

}  // namespace

void GameCanvas::RegisterType(Engine::TypeRegistry& registry) {
    RegisterMenuFields(registry.Component<GameCanvas>("GameCanvas").Inherit<Tavoro::Common::Menu<>>())
        .Field("upgradePanel", &GameCanvas::upgradePanel)
        .Required()
        .Field("capacityButtonPrice", &GameCanvas::capacityButtonPrice)
        .Field("speedButtonPrice", &GameCanvas::speedButtonPrice)
        .Field("sizeButtonPrice", &GameCanvas::sizeButtonPrice)
        .Field("priceButtonAmount", &GameCanvas::priceButtonAmount)
        .Field("capacityText", &GameCanvas::capacityText)
        .Field("speedText", &GameCanvas::speedText)
        .Field("sizeText", &GameCanvas::sizeText)
        .Field("capacityImage", &GameCanvas::capacityImage)
        .Field("speedImage", &GameCanvas::speedImage)
        .Field("sizeImage", &GameCanvas::sizeImage)
        .Field("sizeButton", &GameCanvas::sizeButton)
        .Required()
        .Field("capacityCountText", &GameCanvas::capacityCountText)
        .Field("speedCountText", &GameCanvas::speedCountText)
        .Field("sizeCountText", &GameCanvas::sizeCountText)
        .Method("PlayerChangeCapacityButton", &GameCanvas::PlayerChangeCapacityButton)
        .Method("PlayerChangeSpeedButton", &GameCanvas::PlayerChangeSpeedButton)
        .Method("PlayerChangeSizeButton", &GameCanvas::PlayerChangeSizeButton);
}

void GameCanvas::PlayerChangeCapacityButton() {
    Buy<ChangedCapacityEvent>(capacityButtonPrice, capacityClickCount, PrefsEntries::CapacityUpgradeCount);
}

void GameCanvas::PlayerChangeSpeedButton() {
    Buy<ChangedSpeedEvent>(speedButtonPrice, speedClickCount, PrefsEntries::SpeedUpgradeCount);
}

void GameCanvas::PlayerChangeSizeButton() {
    // Calls during the lock end here, so a burst of clicks buys at most one size upgrade per lock
    // period.
    if (!sizeButton->interactable()) return;
    sizeButton->SetInteractable(false);
    // Records that this screen disabled the button, which lets OnDisable undo the lock if the
    // routine has not finished.
    _sizeButtonLocked = true;
    // The lock starts before the purchase is checked, so a click that cannot be paid for locks the
    // button too.
    StartRoutine(WaitAndActiveButton(SizeButtonLockTime, sizeButton));
    Buy<ChangedSizeEvent>(sizeButtonPrice, sizeClickCount, PrefsEntries::SizeUpgradeCount);
}

// The references point at the members of one upgrade kind, so this one body serves all three;
// TEvent decides which upgrade is announced.
template <class TEvent>
void GameCanvas::Buy(int& price, int& clickCount, const StoredCount& stored) {
    if (!CanPurchase(price, clickCount)) return;
    // The event has to be built before the price is raised, since it carries the amount paid. With
    // a price of 50 and a factor of 2 it carries 50, and the next purchase costs 100.
    Tavoro::Common::EventBus::EventBus<TEvent>::Emit(this, TEvent(price));
    price *= priceButtonAmount;
    ++clickCount;
    stored.SetValue(clickCount);
    ShowCards();
}

bool GameCanvas::CanBuyAnything() const {
    return CanPurchase(capacityButtonPrice, capacityClickCount) ||
           CanPurchase(speedButtonPrice, speedClickCount) || CanPurchase(sizeButtonPrice, sizeClickCount);
}

void GameCanvas::ShowCard(int price, int clickCount, Engine::TextLabel& priceText,
                          Engine::TextLabel* countText) const {
    const bool soldOut = clickCount > MaxPurchaseIndex;
    priceText.text = soldOut ? "MAX" : std::to_string(price);
    // A sold-out card has no price, so the coin beside it (a sibling named "Coin") goes.
    if (Engine::Transform* card = priceText.transform().parent())
        if (Engine::Transform* coin = card->Find("Coin")) coin->gameObject().SetActive(!soldOut);
    if (countText) countText->text = std::to_string(clickCount) + "/" + std::to_string(MaxPurchaseIndex + 1);
}

void GameCanvas::ShowCards() const {
    ShowCard(capacityButtonPrice, capacityClickCount, *capacityText, capacityCountText.get());
    ShowCard(speedButtonPrice, speedClickCount, *speedText, speedCountText.get());
    ShowCard(sizeButtonPrice, sizeClickCount, *sizeText, sizeCountText.get());
}

// Expects price to hold its designer value, because the factor is applied once per stored
// purchase. With a price of 50, a factor of 2 and a count of 3, it goes 100, 200, 400. A second
// run would multiply the raised price again.
void GameCanvas::RestorePurchases(int& price, int& clickCount, const StoredCount& stored) const {
    // The clamp keeps a stored value outside 0 to 4 from showing an impossible count or
    // multiplying the price too often.
    clickCount = std::clamp(stored.Value(), 0, MaxPurchaseIndex + 1);
    for (int i = 0; i < clickCount; ++i) price *= priceButtonAmount;
}

// The button reference is taken by value so that the suspended routine keeps its own copy across
// the wait.
Engine::Routine GameCanvas::WaitAndActiveButton(float waitTime, Engine::Ref<Engine::Button> btn) {
    co_await Engine::WaitForSeconds{waitTime};
    _sizeButtonLocked = false;
    // The button may have gone during the wait, so it is looked up again here.
    if (Engine::Button* button = btn.get()) button->SetInteractable(true);
}

void GameCanvas::OnEnable() {
    _subscriptions.Enable();
    isActiveCanvas = true;
}

void GameCanvas::Start() {
    RestorePurchases(capacityButtonPrice, capacityClickCount, PrefsEntries::CapacityUpgradeCount);
    RestorePurchases(speedButtonPrice, speedClickCount, PrefsEntries::SpeedUpgradeCount);
    RestorePurchases(sizeButtonPrice, sizeClickCount, PrefsEntries::SizeUpgradeCount);
    ShowCards();
}

void GameCanvas::Update() {
    if (!isActiveCanvas) return;
    Tint(*sizeImage, sizeButtonPrice, sizeClickCount);
    Tint(*speedImage, speedButtonPrice, speedClickCount);
    Tint(*capacityImage, capacityButtonPrice, capacityClickCount);
}

void GameCanvas::OnDisable() {
    _subscriptions.Disable();
    isActiveCanvas = false;
    // Without a pending lock the button is left alone, so this does not enable one that was
    // disabled for another reason.
    if (!_sizeButtonLocked) return;
    _sizeButtonLocked = false;
    if (Engine::Button* button = sizeButton.get()) button->SetInteractable(true);
}

void GameCanvas::OnUpgradeAreaTriggered(Engine::Object*, const UpgradeAreaTriggeredEvent&) {
    upgradePanel->SetActive(true);
}

void GameCanvas::OnUpgradeAreaExitTriggered(Engine::Object*, const UpgradeAreaExitTriggeredEvent&) {
    upgradePanel->SetActive(false);
}

}  // namespace Brisklet::Game
