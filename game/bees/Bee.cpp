/*
 * Runs a bee's chase from events. The spawn event supplies the target and sets the active flag,
 * Update then steers the agent towards that target, and the vacuum clears the flag. Stings and
 * suction are only announced on the bus, carrying the bee's object, animator and particle effect
 * for listeners to use.
 */
#include "game/bees/Bee.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/events/EventBus.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;

void Bee::Start() {
    // Kept for leaving the stairs: with speed 3.5 the agent goes to 0 there and back to 3.5. Later
    // changes to speed do not reach this copy.
    _speedAmount = speed;
}

void Bee::OnEnable() {
    _subscriptions.Enable();
}

void Bee::OnDisable() {
    _subscriptions.Disable();
}

void Bee::Update() {
    Engine::Transform* target = targetTransform.get();
    if (!_isActive || !target) return;
    if (Engine::NavMeshAgent* agent = navAgent.get()) agent->SetDestination(target->position());
    transform().LookAt(*target, Engine::Vector3::Up());
}

void Bee::GetTrigger(int, Engine::Transform*, Engine::Transform*, Engine::GameObject* collObject) {
    if (collObject != &gameObject()) return;
    Bus::EventBus<PlayerTriggerBeeEvent>::Emit(
        this, PlayerTriggerBeeEvent(amountOfDamage, &gameObject(), animator.get(), beeParticle.get()));
}

void Bee::ExitTrigger() {}

void Bee::GetVacuumTrigger(int maxCapacity) {
    // Cleared before the event goes out, so listeners already see IsChasing() return false.
    _isActive = false;
    Bus::EventBus<VacuumTriggerBeeEvent>::Emit(
        this, VacuumTriggerBeeEvent(collectedBeeAmount, &gameObject(), animator.get(), beeParticle.get(),
                                    maxCapacity));
}

void Bee::OnSpawnBee(Engine::Object*, const SpawnBeeEvent& e) {
    targetTransform = e.Player;
    _isActive = true;
}

void Bee::OnStairTrigger(Engine::Object*, const StairTriggerEvent&) {
    // Only the speed drops; an active bee still updates its destination and turns to face its
    // target.
    if (Engine::NavMeshAgent* agent = navAgent.get()) agent->SetSpeed(0.0f);
}

void Bee::OnStairExitTrigger(Engine::Object*, const StairTriggerExitEvent&) {
    if (Engine::NavMeshAgent* agent = navAgent.get()) agent->SetSpeed(_speedAmount);
}

void Bee::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Bee>("Bee")
        .Field("speed", &Bee::speed)
        .Field("collectedBeeAmount", &Bee::collectedBeeAmount)
        .Field("animator", &Bee::animator)
        .Field("beeParticle", &Bee::beeParticle)
        .Field("amountOfDamage", &Bee::amountOfDamage)
        .Field("navAgent", &Bee::navAgent);
}

}  // namespace Brisklet::Game
