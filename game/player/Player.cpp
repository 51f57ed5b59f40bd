/*
 * Drives the player character: stick input moves it on the navigation mesh, touches are passed to
 * the interface the touched object implements, and events change its load, upgrades and body
 * shape. Food answers a touch with EatenFoodEvent, on which the load grows and the body fattens;
 * the sell area's event empties it again. Start replays stored upgrades as events, so the
 * OnChanged handlers apply old and new ones alike. movementSpeed is the speed in use, 0 while
 * standing, and _moveSpeed the full speed with upgrades.
 */
#include "game/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "framework/events/EventBus.h"
#include "framework/utility/NumberExtensions.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/SellAreaTriggerExitEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"
#include "game/interaction/IFoodInteractable.h"
#include "game/interaction/IMoneyInteactable.h"
#include "game/interaction/IPlayerInteractable.h"
#include "game/prefs/PrefsEntries.h"
#include "game/vacuum/ParticleKiller.h"

namespace Brisklet::Game {

namespace {

namespace Bus = Tavoro::Common::EventBus;

constexpr int kMouthShape = 0;
constexpr int kFatShape = 1;
constexpr float kMouthOpen = 100.0f;
constexpr float kFullFatness = 120.0f;
constexpr float kWaterFatness = 0.5f;
constexpr float kSafeSampleDistance = 0.1f;
// Index on the vacuum's own mesh, not the body's, where 0 is the mouth.
constexpr int kVacuumShape = 0;
constexpr float kVacuumShapeStep = 25.0f;
constexpr float kVacuumEffectGrowth = 1.5f;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void Player::Awake() {
    _particleKiller = Engine::GameObject::FindObjectOfType<ParticleKiller>();
}

void Player::Start() {
    // Must precede the replay: OnChangedSpeed multiplies _moveSpeed, and assigning it afterwards
    // would drop the stored speed upgrades.
    _moveSpeed = movementSpeed;
    ReplayStoredUpgrades();
}

// Upgrades are stored as counts, not as values. One event is sent for each, so 3 capacity upgrades
// multiply the designer's capacity by capacityIncrease three times. The subscriptions must be
// enabled by then.
void Player::ReplayStoredUpgrades() {
    for (int i = 0; i < PrefsEntries::CapacityUpgradeCount.Value(); ++i)
        Bus::EventBus<ChangedCapacityEvent>::Emit(this, ChangedCapacityEvent(0));
    for (int i = 0; i < PrefsEntries::SpeedUpgradeCount.Value(); ++i)
        Bus::EventBus<ChangedSpeedEvent>::Emit(this, ChangedSpeedEvent(0));
    for (int i = 0; i < PrefsEntries::SizeUpgradeCount.Value(); ++i)
        Bus::EventBus<ChangedSizeEvent>::Emit(this, ChangedSizeEvent(0));
}

void Player::OnEnable() {
    _subscriptions.Enable();
}

void Player::OnDisable() {
    _subscriptions.Disable();
}

void Player::FixedUpdate() {
    if (!isActive) return;
    const Engine::Joystick* stick = joystick.get();
    // Normalizing drops how far the stick is pushed: (0.3, 0.4) becomes (0.6, 0.8), full speed.
    const Engine::Vector3 direction =
        stick ? Engine::Vector3(stick->Horizontal(), 0.0f, stick->Vertical()).Normalized()
              : Engine::Vector3::Zero();
    // Uses the speed left by the previous step, so the first step after standing moves by 0 and
    // full speed starts one step later.
    if (Engine::NavMeshAgent* walker = agent.get())
        walker->Move(direction * Engine::Time::deltaTime() * movementSpeed);
    Engine::Animator* animator = playerAnimator.get();
    if (direction.SqrMagnitude() > 0.0f) {
        movementSpeed = _moveSpeed;
        transform().SetRotation(Engine::Quaternion::LookRotation(direction));
        if (animator) {
            animator->speed = 1.0f;
            animator->SetBool("isWalk", true);
        }
    } else {
        movementSpeed = 0.0f;
        if (animator) animator->speed = 0.0f;
    }
}

void Player::Update() {
    SampleSafeZone();
    ShowVacuumMarkers();
}

// Compares this frame's sample with the last one in _isBlocked and emits only on a change, so
// standing on the stairs sends one event and not one per frame.
void Player::SampleSafeZone() {
    Engine::NavMeshHit hit;
    const bool found =
        Engine::NavMesh::SamplePosition(transform().position(), hit, kSafeSampleDistance, safeNavArea);
    if (found == _isBlocked) return;
    if (found) {
        Bus::EventBus<StairTriggerEvent>::Emit(this, StairTriggerEvent{});
    } else {
        Bus::EventBus<StairTriggerExitEvent>::Emit(this, StairTriggerExitEvent{});
    }
    _isBlocked = found;
}

// Runs every frame, so what OnFull and OnSellAreaTriggered show on the same two objects lasts only
// until the next Update. Without a ParticleKiller the vacuum counts as not full.
void Player::ShowVacuumMarkers() {
    const ParticleKiller* killer = _particleKiller.get();
    const bool full = killer && killer->IsFull();
    Show(vacuumEffect, !full);
    Show(fullObject, full);
}

// An object may implement both interfaces and then gets both calls. The mouth opens for each food
// touched, even one that GetFoodTrigger turned down.
void Player::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& touched = other.gameObject();
    auto* interactable = touched.GetComponent<IPlayerInteractable>();
    auto* food = touched.GetComponent<IFoodInteractable>();
    if (interactable)
        interactable->GetTrigger(totalFoodPrice, moneyAnimationTransform.get(), &transform(), &touched);
    if (!food) return;
    // The casts cut off fractions: an upgraded capacity of 12.5 is compared as 12.
    food->GetFoodTrigger(playerFoodTransform.get(), playerFoodMaxAmount,
                         static_cast<int>(playerCapacityMaxAmount), static_cast<int>(_collectedFood),
                         totalFoodPrice);
    OpenMouth();
}

void Player::OpenMouth() {
    mouthTween.Kill();
    const float duration = fatTweenSettings.Duration;
    mouthTween = TweenBody(kMouthShape, playerBlendShape, kMouthOpen, duration);
    mouthTween.OnComplete([self = Engine::Ref<Player>(this), duration] {
        if (Player* player = self.get())
            player->TweenBody(kMouthShape, player->playerBlendShape, 0.0f, duration);
    });
    mouthTween = fatTweenSettings.ApplySettings(mouthTween);
}

void Player::OnTriggerExit(Engine::Collider& other) {
    if (auto* interactable = other.gameObject().GetComponent<IPlayerInteractable>())
        interactable->ExitTrigger();
}

void Player::OnCollisionEnter(Engine::Collision& collision) {
    if (auto* money = collision.gameObject().GetComponent<IMoneyInteactable>())
        money->GetCollisionMoney(moneyAnimationTransform.get());
}

float Player::BodyWeight(int shape) const {
    const Engine::SkinnedMeshRenderer* body = playerSkinnedMeshRenderer.get();
    return body ? body->GetBlendShapeWeight(shape) : 0.0f;
}

// The getter keeps its own copy of from, so later changes to playerBlendShape do not move the
// start. The setter resolves the renderer at each write, since the mesh may be gone before the
// tween ends.
Engine::Tween Player::TweenBody(int shape, float from, float to, float duration) {
    Engine::Ref<Engine::SkinnedMeshRenderer> body = playerSkinnedMeshRenderer;
    return Engine::Tweens::To<float>([from] { return from; },
                                     [body, shape](float weight) {
                                         if (Engine::SkinnedMeshRenderer* mesh = body.get())
                                             mesh->SetBlendShapeWeight(shape, weight);
                                     },
                                     to, duration)
        .SetTarget(body.get());
}

void Player::OnEatenFood(Engine::Object*, const EatenFoodEvent& e) {
    fatTween.Kill();
    if (Engine::ParticleEffect* effect = eatEffect.get()) effect->Play();
    // Read from the mesh after the kill, so the new tween goes on from where the old one stopped
    // instead of jumping.
    playerBlendShape = BodyWeight(kFatShape);
    _collectedFood += static_cast<float>(e.Capacity);
    // Maps the load 0..capacity to the weight 0..120: 5 of 10 gives 60.
    const float target = Tavoro::Common::Utility::Extensions::ConvertRange(
        _collectedFood, 0.0f, playerCapacityMaxAmount, 0.0f, kFullFatness);
    fatTween = fatTweenSettings.ApplySettings(
        TweenBody(kFatShape, playerBlendShape, target, fatTweenSettings.Duration));
    if (Engine::ParticleEffect* water = waterEffect.get()) {
        // 0.5 of 120 is 1/240 of the capacity, so with a capacity of 10 even a first piece of 1
        // (weight 12) starts the water.
        if (target >= kWaterFatness) {
            water->Play();
        } else {
            water->Stop();
        }
    }
}

// Empties the load at once, while the body slims down over fitTweenSettings.Duration; a piece
// eaten meanwhile already counts from zero.
void Player::OnSellAreaTriggered(Engine::Object*, const SellAreaTriggeredEvent&) {
    fitTween.Kill();
    Show(fullObject, false);
    Show(vacuumEffect, true);
    playerBlendShape = BodyWeight(kFatShape);
    _collectedFood = 0.0f;
    totalFoodPrice = 0;
    fitTween = fitTweenSettings.ApplySettings(
        TweenBody(kFatShape, playerBlendShape, 0.0f, fitTweenSettings.Duration));
    if (Engine::ParticleEffect* water = waterEffect.get()) water->Stop();
}

void Player::OnSellAreaExitTriggered(Engine::Object*, const SellAreaTriggerExitEvent&) {
    playerBlendShape = BodyWeight(kFatShape);
}

void Player::OnFull(Engine::Object*, const FullEvent&) {
    Show(fullObject, true);
}

// Stops only the movement in FixedUpdate; Update and the touch handlers do not test isActive.
void Player::OnDieState(Engine::Object*, const DieStateEvent&) {
    isActive = false;
}

// Upgrades compound: a capacity of 10 with a factor of 2 is 80 after three of them.
void Player::OnChangedCapacity(Engine::Object*, const ChangedCapacityEvent&) {
    playerCapacityMaxAmount *= static_cast<float>(capacityIncrease);
}

// Changes the full speed only; movementSpeed takes it over at the next step with stick input.
void Player::OnChangedSpeed(Engine::Object*, const ChangedSpeedEvent&) {
    _moveSpeed *= speedIncrease;
}

// Mixes two kinds of growth: the edible size is multiplied, while the vacuum's shape weight rises
// by 25 and the effect's x and y scale by 1.5 per upgrade, so a scale of 1 becomes 2.5 and then 4.
void Player::OnChangedSize(Engine::Object*, const ChangedSizeEvent&) {
    Engine::Tweens::Kill(playerTransform.get());
    playerFoodMaxAmount *= playerFoodIncrease;
    blendOne += kVacuumShapeStep;
    if (Engine::SkinnedMeshRenderer* mesh = vacuum.get()) mesh->SetBlendShapeWeight(kVacuumShape, blendOne);
    if (Engine::GameObject* effect = vacuumEffect.get()) {
        Engine::Transform& t = effect->transform();
        const Engine::Vector3 scale = t.localScale();
        t.SetLocalScale({scale.x + kVacuumEffectGrowth, scale.y + kVacuumEffectGrowth, scale.z});
    }
}

// Range qualifies the field named just before it, so it must stay right after movementSpeed.
void Player::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Player>("Player")
        .Inherit<Engine::Behaviour>()
        .Field("fatTweenSettings", &Player::fatTweenSettings)
        .Field("fitTweenSettings", &Player::fitTweenSettings)
        .Field("joystick", &Player::joystick)
        .Field("movementSpeed", &Player::movementSpeed)
        .Range(0, 100)
        .Field("agent", &Player::agent)
        .Field("playerSkinnedMeshRenderer", &Player::playerSkinnedMeshRenderer)
        .Field("playerAnimator", &Player::playerAnimator)
        .Field("playerTransform", &Player::playerTransform)
        .Field("playerFoodTransform", &Player::playerFoodTransform)
        .Field("playerFoodMaxAmount", &Player::playerFoodMaxAmount)
        .Field("playerCapacityMaxAmount", &Player::playerCapacityMaxAmount)
        .Field("eatEffect", &Player::eatEffect)
        .Field("waterEffect", &Player::waterEffect)
        .Field("moneyAnimationTransform", &Player::moneyAnimationTransform)
        .Field("fullObject", &Player::fullObject)
        .Field("playerFoodIncrease", &Player::playerFoodIncrease)
        .Field("speedIncrease", &Player::speedIncrease)
        .Field("capacityIncrease", &Player::capacityIncrease)
        .Field("vacuum", &Player::vacuum)
        .Field("vacuumEffect", &Player::vacuumEffect)
        .Field("safeNavArea", &Player::safeNavArea);
}

}  // namespace Brisklet::Game
