#pragma once
// The character the user steers with the on-screen joystick: it walks on the navigation mesh in
// the stick's direction, tells every trigger object it touches (bees, food, stairs, teleports,
// sell and upgrade areas, dollars), grows fatter with eaten food and slims at the sell area, takes
// the upgrades, and announces entering and leaving the safe navigation area. A new character (every
// level, every retry) starts with every upgrade the shop has sold: it announces each stored purchase
// again at price 0, so that everything on the level applies it as it applied the purchase.
//
//   auto* player = character->AddComponent<Brisklet::Game::Player>();
//   player->joystick = stick;  player->agent = navAgent;  player->movementSpeed = 5.0f;
//   stick->SetValue({0.3f, 0.4f});   // turns at the next physics step, walks from the one after
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/events/Subscriptions.h"
#include "framework/tweening/BaseTweenSettings.h"

class ParticleKiller;

namespace Engine {
class Animator;
class Joystick;
class NavMeshAgent;
class ParticleEffect;
class SkinnedMeshRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

struct ChangedCapacityEvent;
struct ChangedSizeEvent;
struct ChangedSpeedEvent;
struct DieStateEvent;
struct EatenFoodEvent;
struct FullEvent;
struct SellAreaTriggeredEvent;
struct SellAreaTriggerExitEvent;

class Player : public Engine::Behaviour {
public:
    using TweenSettings = Tavoro::Common::Utility::BaseTweenSettings;

    /// Settings of the fattening tween and of the mouth tween.
    TweenSettings fatTweenSettings;
    /// Settings of the slimming tween.
    TweenSettings fitTweenSettings;
    /// Source of the horizontal and vertical input.
    Engine::Ref<Engine::Joystick> joystick;
    /// The start speed; afterwards the speed applied at the next physics step (0 while idle).
    float movementSpeed = 5.0f;
    /// Moves the character on the navigation mesh.
    Engine::Ref<Engine::NavMeshAgent> agent;
    /// The body: blend shape 0 is the open mouth, blend shape 1 the fatness.
    Engine::Ref<Engine::SkinnedMeshRenderer> playerSkinnedMeshRenderer;
    /// The character's animator ("isWalk" and the playback speed).
    Engine::Ref<Engine::Animator> playerAnimator;
    /// The transform whose tweens a size upgrade cancels.
    Engine::Ref<Engine::Transform> playerTransform;
    /// Where eaten food flies to (its new parent).
    Engine::Ref<Engine::Transform> playerFoodTransform;
    /// The largest food size the character can eat.
    float playerFoodMaxAmount = 1.0f;
    /// How much food fits in the character.
    float playerCapacityMaxAmount = 2.0f;
    /// Played once per eaten food.
    Engine::Ref<Engine::ParticleEffect> eatEffect;
    /// Runs while the character is visibly fat.
    Engine::Ref<Engine::ParticleEffect> waterEffect;
    /// Target of money animations, handed to touched objects and dollars.
    Engine::Ref<Engine::Transform> moneyAnimationTransform;
    /// Shown while the vacuum is full.
    Engine::Ref<Engine::GameObject> fullObject;
    /// Factor on playerFoodMaxAmount per size upgrade.
    float playerFoodIncrease = 1.4f;
    /// Factor on the running speed per speed upgrade.
    float speedIncrease = 1.4f;
    /// Factor on playerCapacityMaxAmount per capacity upgrade.
    int capacityIncrease = 2;
    /// The vacuum's mesh; its blend shape 0 grows with each size upgrade.
    Engine::Ref<Engine::SkinnedMeshRenderer> vacuum;
    /// The suction effect, shown while the vacuum is not full.
    Engine::Ref<Engine::GameObject> vacuumEffect;
    /// Navigation-area mask of the safe zone (the stairs).
    int safeNavArea = 0;

    /// Run time: value of the current load; written by the sell area, passed to every touched object.
    int totalFoodPrice = 0;

    /// Food eaten since the last sale, in food capacity units.
    float collectedFood() const { return _collectedFood; }
    /// The running speed that input applies.
    float moveSpeed() const { return _moveSpeed; }

    /// Describes the designer fields to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void Awake() override;
    /// Takes the start speed, then puts back the stored upgrades.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionEnter(Engine::Collision& collision) override;

private:
    void ReplayStoredUpgrades();
    void SampleSafeZone();
    void ShowVacuumMarkers();
    void OpenMouth();
    float BodyWeight(int shape) const;
    Engine::Tween TweenBody(int shape, float from, float to, float duration);

    void OnFull(Engine::Object* sender, const FullEvent& e);
    void OnDieState(Engine::Object* sender, const DieStateEvent& e);
    void OnSellAreaTriggered(Engine::Object* sender, const SellAreaTriggeredEvent& e);
    void OnSellAreaExitTriggered(Engine::Object* sender, const SellAreaTriggerExitEvent& e);
    void OnEatenFood(Engine::Object* sender, const EatenFoodEvent& e);
    void OnChangedCapacity(Engine::Object* sender, const ChangedCapacityEvent& e);
    void OnChangedSpeed(Engine::Object* sender, const ChangedSpeedEvent& e);
    void OnChangedSize(Engine::Object* sender, const ChangedSizeEvent& e);

    float _collectedFood = 0.0f;
    float playerBlendShape = 0.0f;
    Engine::Tween fatTween;
    Engine::Tween fitTween;
    Engine::Tween mouthTween;
    bool isActive = true;
    float blendOne = 0.0f;
    bool _isBlocked = false;
    float _moveSpeed = 0.0f;
    Engine::Ref<ParticleKiller> _particleKiller;
    Tavoro::Common::EventBus::Subscriptions<
        &Player::OnChangedSize, &Player::OnChangedSpeed, &Player::OnChangedCapacity, &Player::OnEatenFood,
        &Player::OnSellAreaTriggered, &Player::OnSellAreaExitTriggered, &Player::OnDieState, &Player::OnFull>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
