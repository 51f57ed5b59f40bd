#pragma once
// Scene component that owns a particle fluid and steps it in every fixed step, after physics.
//
//   auto* fluid = level->AddComponent<Engine::FluidSolver>();
//   fluid->settings.viscosity = 1.0f;                         // before the first step
//   fluid->collisionEvent.Add<Vacuum, &Vacuum::OnFluidCollision>(vacuum);
//
// Each step places every enabled fluid collider at its object's transform, lets the emitters
// follow theirs, advances the simulation and then raises collisionEvent with the step's
// contacts. The simplex list, actor table and velocities are those of Simulation().
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fluid/FluidCollisionEvent.h"
#include "engine/fluid/Solver.h"

namespace Engine {

class TypeRegistry;
class FluidCollider;
class FluidEmitter;

class FluidSolver : public Behaviour {
public:
    /// Registers the component and its settings record with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Designer settings; the particle radius and rest density are fixed at the first use of Simulation().
    Fluid::SolverSettings settings;
    /// Raised on the main thread once per simulation step with this solver and the step's contacts.
    FluidCollisionEvent collisionEvent;

    /// The simulation, made from settings on first use.
    Fluid::Solver& Simulation();
    /// The collider component that owns a collider-side handle, or nullptr.
    FluidCollider* ColliderOf(int handle) const;
    /// The emitter component of an actor of this solver, or nullptr.
    FluidEmitter* EmitterOf(const Fluid::Emitter* actor) const;
    /// The simplex list of the last step (simplex -> particle).
    std::span<const int> Simplices() { return Simulation().Simplices(); }
    /// The particle-to-actor table of the last step.
    std::span<const Fluid::ActorEntry> ParticleActors() { return Simulation().ParticleActors(); }
    /// Particle velocities, four components, read and write.
    std::span<Vector4> Velocities() { return Simulation().Velocities(); }

    /// Advances the simulation by dt and raises the report (the fluid service calls it).
    void StepSimulation(float dt);

    /// Emitter components register here so the step moves their actors with their objects.
    void AttachEmitter(FluidEmitter* emitter);
    void DetachEmitter(FluidEmitter* emitter);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ColliderBinding {
        Ref<FluidCollider> collider;
        int handle;
    };
    void SyncColliders();

    std::unique_ptr<Fluid::Solver> _simulation;
    std::vector<ColliderBinding> _bindings;
    std::vector<FluidEmitter*> _emitters;
};

}  // namespace Engine
