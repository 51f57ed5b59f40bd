#pragma once
// The player's honey vacuum: counts every honey particle that touches its own fluid collider, steers
// it and removes it half a second later, swallows bees that enter its trigger, finishes off bees that
// stung the player, keeps the collected amount against a capacity and announces full, collected
// honey and bees, and the win once a honey source is empty.
//
//   auto* vacuum = nozzle->AddComponent<ParticleKiller>();   // next to a report-only FluidCollider
//   vacuum->fluidSolver = levelSolver;
//   if (vacuum->IsFull()) ...
//
// It lives outside the game's namespace, as the level content names it.
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/fluid/ActorEntry.h"
#include "engine/fluid/Contact.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class FluidCollider;
class FluidEmitter;
class FluidSolver;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {
struct ChangedCapacityEvent;
struct ChangedSizeEvent;
struct PlayerTriggerBeeEvent;
struct SellAreaTriggeredEvent;
struct VacuumTriggerBeeEvent;
}  // namespace Brisklet::Game

class ParticleKiller : public Engine::Behaviour {
public:
    /// The solver whose collision reports the vacuum receives.
    Engine::Ref<Engine::FluidSolver> fluidSolver;
    /// The capacity in collected units (a honey particle carries one unit at full particle share, more
    /// when the draw quality makes fewer; see HoneySource).
    int honeyMaxCapacity = 100;
    /// Added to the capacity per capacity upgrade.
    int honeyMaxCapacityIncrease = 50;
    /// Added to the vacuum's local x and y scale per size upgrade.
    float vacuumSizeInscrease = 0.5f;
    /// Shown while captured particles are still on their way.
    Engine::Ref<Engine::GameObject> honeyEffect;

    /// Run time: units collected since the last sale (particles and bees).
    int collectedHoneyAmount = 0;
    /// Run time: particles captured and not yet removed.
    int interactedParticle = 0;

    /// The collected amount has reached the capacity.
    bool IsFull() const { return collectedHoneyAmount == honeyMaxCapacity; }

    /// Describes the designer fields to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnFluidCollision(Engine::FluidSolver& solver, std::span<const Engine::Fluid::Contact> contacts);
    void Capture(Engine::FluidSolver& solver, int simplex);
    void OnChangedCapacity(Engine::Object* sender, const Brisklet::Game::ChangedCapacityEvent& e);
    void OnChangedSize(Engine::Object* sender, const Brisklet::Game::ChangedSizeEvent& e);
    void OnTriggerBeeVacuum(Engine::Object* sender, const Brisklet::Game::VacuumTriggerBeeEvent& e);
    void OnTriggerBeePlayer(Engine::Object* sender, const Brisklet::Game::PlayerTriggerBeeEvent& e);
    void OnSellAreaTriggered(Engine::Object* sender, const Brisklet::Game::SellAreaTriggeredEvent& e);

    /// Removes the captured particle and reports its units of honey, one CollectedHoneyEvent each.
    Engine::Routine WaitAndDestroyHoney(float waitTime, Engine::Ref<Engine::FluidEmitter> emitter,
                                        Engine::Fluid::ActorEntry entry, int units);
    Engine::Routine WaitAndDestroyBeeVacuum(float waitTime, Engine::Ref<Engine::GameObject> bee);
    Engine::Routine WaitAndDestroyBeePlayer(float waitTime, Engine::Ref<Engine::GameObject> bee);

    Engine::Ref<Engine::FluidEmitter> _emitter;
    Engine::Ref<Engine::FluidCollider> _fluidCollider;
    Engine::Ref<Engine::FluidSolver> _subscribed;  // the solver OnEnable subscribed to
    bool _isKillEmitter = false;
    Brisklet::Tavoro::Common::EventBus::Subscriptions<
        &ParticleKiller::OnChangedCapacity, &ParticleKiller::OnChangedSize,
        &ParticleKiller::OnTriggerBeeVacuum, &ParticleKiller::OnTriggerBeePlayer,
        &ParticleKiller::OnSellAreaTriggered>
        _subscriptions{this};
};
