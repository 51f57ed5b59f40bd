/*
 * Gathers fluid contacts and bee events into one load and finishes each catch in a coroutine half
 * a second later. A contact passes through OnFluidCollision to Capture, which books its units at
 * once; WaitAndDestroyHoney then removes the particle, reports it and checks for the win. The load
 * therefore runs ahead of the events, and interactedParticle counts the captures in between, which
 * Update shows as the effect. Upgrades and sales change the capacity, size and load through the
 * same subscriptions.
 */
#include "game/vacuum/ParticleKiller.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/EventBus.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/interaction/IVacuumInteractable.h"
#include "game/vacuum/HoneySource.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;

constexpr float kDestroyWait = 0.5f;
constexpr float kContactDistance = 0.001f;
// Shorter than kDestroyWait, so a swallowed bee has shrunk to nothing before it is destroyed 0.1 s
// later.
constexpr float kBeeShrinkTime = 0.4f;
constexpr float kGrowTime = 0.2f;

}  // namespace

void ParticleKiller::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ParticleKiller>("ParticleKiller")
        .Inherit<Engine::Behaviour>()
        .Field("fluidSolver", &ParticleKiller::fluidSolver)
        .Field("honeyMaxCapacity", &ParticleKiller::honeyMaxCapacity)
        .Range(1, 1000000)
        .Field("honeyMaxCapacityIncrease", &ParticleKiller::honeyMaxCapacityIncrease)
        .Range(0, 1000000)
        .Field("vacuumSizeInscrease", &ParticleKiller::vacuumSizeInscrease)
        .Field("honeyEffect", &ParticleKiller::honeyEffect);
}

void ParticleKiller::Awake() {
    _fluidCollider = GetComponent<Engine::FluidCollider>();
}

void ParticleKiller::OnEnable() {
    // fluidSolver is public and may point elsewhere by the time of OnDisable, so the solver
    // subscribed to is remembered and the handler is removed from that same one.
    _subscribed = fluidSolver;
    if (Engine::FluidSolver* solver = _subscribed.get())
        solver->collisionEvent.Add<ParticleKiller, &ParticleKiller::OnFluidCollision>(this);
    _subscriptions.Enable();
}

void ParticleKiller::OnDisable() {
    if (Engine::FluidSolver* solver = _subscribed.get())
        solver->collisionEvent.Remove<ParticleKiller, &ParticleKiller::OnFluidCollision>(this);
    _subscriptions.Disable();
    _subscribed = nullptr;
}

void ParticleKiller::Update() {
    if (Engine::GameObject* effect = honeyEffect.get()) effect->SetActive(interactedParticle > 0);
}

// Nothing is added to the load here; a bee counts once its event reaches OnTriggerBeeVacuum.
void ParticleKiller::OnTriggerEnter(Engine::Collider& other) {
    if (auto* sucked = other.gameObject().GetComponent<Game::IVacuumInteractable>())
        sucked->GetVacuumTrigger(honeyMaxCapacity);
}

void ParticleKiller::OnFluidCollision(Engine::FluidSolver& solver,
                                      std::span<const Engine::Fluid::Contact> contacts) {
    const Engine::FluidCollider* own = _fluidCollider.get();
    for (const Engine::Fluid::Contact& contact : contacts) {
        // Checked for each contact because Capture raises the amount inside this loop: a batch can
        // fill the vacuum midway, and its remaining contacts are then left alone. The test comes
        // before the collider test, so while the vacuum is full a contact on another collider
        // announces it too.
        if (collectedHoneyAmount >= honeyMaxCapacity) {
            Bus::EventBus<Game::FullEvent>::Emit(this, Game::FullEvent{});
            return;
        }
        if (contact.distance >= kContactDistance || !own || solver.ColliderOf(contact.colliderHandle) != own)
            continue;
        Capture(solver, contact.particleSimplex);
    }
}

void ParticleKiller::Capture(Engine::FluidSolver& solver, int simplex) {
    // The contact names a simplex, which leads to a particle and from there to its actor and slot.
    // The delayed removal works with the emitter and slot, not with the solver's particle index.
    const int particle = solver.Simplices()[static_cast<size_t>(simplex)];
    const Engine::Fluid::ActorEntry entry = solver.ParticleActors()[static_cast<size_t>(particle)];
    _emitter = solver.EmitterOf(entry.actor);
    // Looked up once and handed to the coroutine, so the events follow what the particle carried:
    // at 99 of 100, a particle of 2 units adds 1 to the load and later sends 2 events.
    const int units = Game::HoneySource::UnitsOf(_emitter.get(), entry.indexInActor);
    // A particle of several units may hold more than the room left: the vacuum is full, the rest is lost.
    collectedHoneyAmount = std::min(honeyMaxCapacity, collectedHoneyAmount + units);
    ++interactedParticle;
    Engine::Vector4& velocity = solver.Velocities()[static_cast<size_t>(particle)];
    const Engine::Vector3 nozzle = transform().position();
    const Engine::Vector3 pull =
        Engine::Vector3(velocity.x - nozzle.x, velocity.y - nozzle.y, velocity.z - nozzle.z).Normalized();
    velocity = Engine::Vector4(pull.x, pull.y, pull.z, 0.0f);
    StartRoutine(WaitAndDestroyHoney(kDestroyWait, _emitter, entry, units));
}

// Takes its arguments by value, so they live in the coroutine across the wait. The emitter is
// passed in because _emitter changes with the next capture, which may come from another source.
Engine::Routine ParticleKiller::WaitAndDestroyHoney(float waitTime, Engine::Ref<Engine::FluidEmitter> emitter,
                                                    Engine::Fluid::ActorEntry entry, int units) {
    co_await Engine::WaitForSeconds{waitTime};
    // Resolved after the wait, since the emitter may be gone by then. In that case no honey is
    // reported, but the counter still drops, so the effect can switch off.
    Engine::FluidEmitter* source = emitter.get();
    const bool removed = source && source->RemoveParticle(entry.indexInActor);
    --interactedParticle;
    // One event a unit, so the backpack fills by the honey whatever share of particles carried it.
    for (int unit = 0; removed && unit < units; ++unit)
        Bus::EventBus<Game::CollectedHoneyEvent>::Emit(
            this, Game::CollectedHoneyEvent(honeyMaxCapacity, collectedHoneyAmount));
    // Honey still to pour counts as much as honey in the pool: a source is empty once both are gone.
    if (source && Game::HoneySource::RemainingParticlesOf(*source) == 0 && !_isKillEmitter) {
        // Several captures from one source can be waiting when it empties; setting the flag first
        // lets just one of them destroy it and announce the win.
        _isKillEmitter = true;
        Engine::Object::Destroy(&source->gameObject());
        Bus::EventBus<Game::WinStateEvent>::Emit(this, Game::WinStateEvent{});
    }
}

void ParticleKiller::OnTriggerBeeVacuum(Engine::Object*, const Game::VacuumTriggerBeeEvent& e) {
    if (collectedHoneyAmount == honeyMaxCapacity) return;
    // A bee is taken whole or not at all: at 95 of 100, one worth 10 is refused and left
    // untouched, whereas honey is cut to the room left.
    if (honeyMaxCapacity - collectedHoneyAmount < e.CollectedBeeAmount) return;
    collectedHoneyAmount += e.CollectedBeeAmount;
    if (Engine::Animator* animator = e.Animator.get()) animator->SetBool("isBoo", true);
    if (Engine::GameObject* bee = e.Bee.get())
        Engine::TransformTweens::Scale(bee->transform(), 0.0f, kBeeShrinkTime);
    StartRoutine(WaitAndDestroyBeeVacuum(kDestroyWait, e.Bee));
}

Engine::Routine ParticleKiller::WaitAndDestroyBeeVacuum(float waitTime, Engine::Ref<Engine::GameObject> bee) {
    co_await Engine::WaitForSeconds{waitTime};
    if (Engine::GameObject* live = bee.get()) Engine::Object::Destroy(live);
    // Sent even if the bee has already gone, and with the load as it is now, which may have
    // changed during the wait.
    Bus::EventBus<Game::CollectedBeeEvent>::Emit(this, Game::CollectedBeeEvent(collectedHoneyAmount));
}

// A bee that stung the player adds nothing to the load and sends no collected event; it shares the
// animation flag and the delay with a swallowed one.
void ParticleKiller::OnTriggerBeePlayer(Engine::Object*, const Game::PlayerTriggerBeeEvent& e) {
    if (Engine::Animator* animator = e.Animator.get()) animator->SetBool("isBoo", true);
    if (Engine::ParticleEffect* sting = e.BeeParticle.get()) sting->Play();
    StartRoutine(WaitAndDestroyBeePlayer(kDestroyWait, e.BeeObject));
}

Engine::Routine ParticleKiller::WaitAndDestroyBeePlayer(float waitTime, Engine::Ref<Engine::GameObject> bee) {
    co_await Engine::WaitForSeconds{waitTime};
    if (Engine::GameObject* live = bee.get()) Engine::Object::Destroy(live);
}

void ParticleKiller::OnChangedCapacity(Engine::Object*, const Game::ChangedCapacityEvent&) {
    // The load stays as it is, so a full vacuum has room again: with the default values, 100 of
    // 100 becomes 100 of 150.
    honeyMaxCapacity += honeyMaxCapacityIncrease;
}

void ParticleKiller::OnChangedSize(Engine::Object*, const Game::ChangedSizeEvent&) {
    // The z scale is kept, so an upgrade widens the vacuum without lengthening it along z: 1, 1, 1
    // becomes 1.5, 1.5, 1 by default.
    const Engine::Vector3 scale = transform().localScale();
    Engine::TransformTweens::Scale(
        transform(), {scale.x + vacuumSizeInscrease, scale.y + vacuumSizeInscrease, scale.z}, kGrowTime);
}

void ParticleKiller::OnSellAreaTriggered(Engine::Object*, const Game::SellAreaTriggeredEvent&) {
    // Captures still waiting are not cancelled; their events then carry the load counted from this
    // reset.
    collectedHoneyAmount = 0;
}
