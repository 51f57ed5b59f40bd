/*
 * Turns the latest collected amount into a number of dollars and pays it out as spawned pickups.
 * Collection events set totalHoneyPrice, GetTrigger passes it to StartSpawningIfOwed, and the
 * DollarInstantiate routine calls SpawnDollar at intervals. The runs share _dollarsDue, which each
 * run raises by its count and each spawn lowers by one; the win and die events drain it in one go
 * through PayOutstandingDollars.
 */
#include "game/economy/SellArea.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventBus.h"
#include "game/events/DollarSpawnedEvent.h"
#include "game/events/SellAreaTriggerExitEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/SellPanelClosedEvent.h"
#include "game/events/UpgradeCanvasOpenedEvent.h"
#include "game/interaction/IMoneyInteactable.h"

namespace Brisklet::Game {

namespace {

namespace Bus = Tavoro::Common::EventBus;

// Integer division drops the rest: 149 honey gives 2 dollars, while 99 gives 1, which is below
// MinimumDollars and pays nothing.
constexpr int HoneyPerDollar = 50;
constexpr int BeesPerDollar = 10;
constexpr int MinimumDollars = 2;
constexpr int MaxHoneyParticles = 10;
constexpr float SpawnInterval = 0.1f;

}  // namespace

void SellArea::GetTrigger(int, Engine::Transform*, Engine::Transform*, Engine::GameObject*) {
    Bus::EventBus<SellAreaTriggeredEvent>::Emit(this, SellAreaTriggeredEvent());
    Bus::EventBus<SellPanelClosedEvent>::Emit(this, SellPanelClosedEvent());
    Engine::Transform& display = honeyParent->transform();
    Engine::Tweens::Kill(&display);  // a fill step still under way would raise the emptied display again
    const Engine::Vector3 scale = display.localScale();
    // Only y goes to zero; keeping x and z leaves the footprint unchanged when the height rises
    // again.
    display.SetLocalScale({scale.x, 0.0f, scale.z});
    StartSpawningIfOwed(totalHoneyPrice);
}

void SellArea::ExitTrigger() {
    Bus::EventBus<UpgradeCanvasOpenedEvent>::Emit(this, UpgradeCanvasOpenedEvent());
    Bus::EventBus<SellAreaTriggerExitEvent>::Emit(this, SellAreaTriggerExitEvent());
    // A run took its count by value, so clearing the price here does not shorten it; it keeps a
    // second visit from being paid for the same load.
    totalHoneyPrice = 0;
}

Engine::Routine SellArea::DollarInstantiate(int dollarCount, float delay) {
    const int honeyParticCount = std::min(dollarCount, MaxHoneyParticles);
    _dollarsDue += dollarCount;
    // A level's end pays what is left at once (_dollarsDue drops to 0) and so ends every run.
    for (int i = 0; i < dollarCount && _dollarsDue > 0; ++i) {
        SpawnDollar();
        // With 25 dollars this is 25 / 10 = 2, with 7 it is 7 / 7 = 1. The division sits inside
        // the loop, so a count of 0 never reaches it.
        player->totalFoodPrice = dollarCount / honeyParticCount;
        co_await Engine::WaitForSeconds{delay};
    }
}

void SellArea::SpawnDollar() {
    // Lowered before the spawn can fail, so a null dollar still counts and the loop in
    // PayOutstandingDollars comes to an end.
    --_dollarsDue;
    // Under the level, so that a dollar still in flight goes with it when it unloads.
    Engine::GameObject* dollar = Engine::Instantiate(dolarPrefab, dolarSpawnTransform->position(),
                                                     Engine::Quaternion::Identity(), transform().parent());
    Bus::EventBus<DollarSpawnedEvent>::Emit(this, DollarSpawnedEvent());
    if (!dollar) return;
    if (auto* money = dollar->GetComponent<IMoneyInteactable>())
        money->GetCollisionMoney(player->moneyAnimationTransform.get());
}

void SellArea::PayOutstandingDollars() {
    while (_dollarsDue > 0) SpawnDollar();
}

Engine::Routine SellArea::DolarPlay(float delay, int price) {
    co_await Engine::WaitForSeconds{delay};
    StartSpawningIfOwed(price);
}

void SellArea::StartSpawningIfOwed(int price) {
    if (price < MinimumDollars) return;
    if (Engine::ParticleEffect* burst = dollarBurst.get()) burst->Play();
    StartRoutine(DollarInstantiate(price, SpawnInterval));
}

void SellArea::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SellArea>("SellArea")
        .Inherit<Engine::Behaviour>()
        .Field("player", &SellArea::player)
        .Field("dolarPrefab", &SellArea::dolarPrefab)
        .Required()
        .Field("dolarSpawnTransform", &SellArea::dolarSpawnTransform)
        .Required()
        .Field("honeyParent", &SellArea::honeyParent)
        .Field("dollarBurst", &SellArea::dollarBurst);
}

void SellArea::OnEnable() {
    _subscriptions.Enable();
}

void SellArea::OnDisable() {
    _subscriptions.Disable();
}

void SellArea::OnCollectedHoney(Engine::Object*, const CollectedHoneyEvent& e) {
    totalHoneyPrice = e.CollectedHoneyAmount / HoneyPerDollar;
}

// Overwrites a price set from honey, since both handlers write the same field: 35 bees give 3
// dollars.
void SellArea::OnCollectedBee(Engine::Object*, const CollectedBeeEvent& e) {
    totalHoneyPrice = e.CollectedBeeAmount / BeesPerDollar;
}

void SellArea::OnWinState(Engine::Object*, const WinStateEvent&) {
    PayOutstandingDollars();
}

void SellArea::OnDieState(Engine::Object*, const DieStateEvent&) {
    PayOutstandingDollars();
}

}  // namespace Brisklet::Game
