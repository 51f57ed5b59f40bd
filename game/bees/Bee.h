#pragma once
// A bee: every spawn announcement (re)starts its chase of the spawn's target over the navigation
// mesh; it freezes in place while the player is in the safe zone; touching the player stings
// (PlayerTriggerBeeEvent) and meeting the vacuum stops it and announces the suction
// (VacuumTriggerBeeEvent). The listeners of those events animate, hurt and remove it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/StairTriggerEvent.h"
#include "game/events/StairTriggerExitEvent.h"
#include "game/interaction/IPlayerInteractable.h"
#include "game/interaction/IVacuumInteractable.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class ParticleEffect;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class Bee final : public Engine::Behaviour, public IPlayerInteractable, public IVacuumInteractable {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    float speed = 3.5f;                      ///< agent speed restored when the player leaves the safe zone
    int collectedBeeAmount = 1;              ///< what the bee adds to the vacuum's collected amount
    Engine::Ref<Engine::Animator> animator;  ///< the bee's animator
    Engine::Ref<Engine::ParticleEffect> beeParticle;  ///< the sting effect
    float amountOfDamage = 1.0f;                      ///< the damage carried in PlayerTriggerBeeEvent
    Engine::Ref<Engine::NavMeshAgent> navAgent;       ///< moves the bee

    Engine::Ref<Engine::Transform> targetTransform;  ///< what the bee chases; set by the spawn event

    /// Stings when collObject is this bee's own object (the other arguments are not used).
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// Does nothing.
    void ExitTrigger() override;
    /// Stops chasing and announces the suction with the vacuum's capacity.
    void GetVacuumTrigger(int maxCapacity) override;
    /// True from the spawn until the vacuum takes the bee.
    bool IsChasing() const { return _isActive; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Chases the target while active.
    void Update() override;

private:
    void OnSpawnBee(Engine::Object* sender, const SpawnBeeEvent& e);
    void OnStairTrigger(Engine::Object* sender, const StairTriggerEvent& e);
    void OnStairExitTrigger(Engine::Object* sender, const StairTriggerExitEvent& e);

    bool _isActive = false;
    float _speedAmount = 0.0f;
    Tavoro::Common::EventBus::Subscriptions<&Bee::OnSpawnBee, &Bee::OnStairTrigger, &Bee::OnStairExitTrigger>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
