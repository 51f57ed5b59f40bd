/*
 * Drives one particle simulation from scene components. The fluid service calls StepSimulation,
 * which copies settings, collider shapes and poses, and emitter poses into the simulation,
 * advances it and then reports the contacts. Collider handles are kept in _bindings and reconciled
 * with the service's list in each step, while emitters attach and detach themselves. The
 * simulation is made on first use, which may be an emitter being enabled before any step.
 */
#include "engine/fluid/FluidSolver.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSystem.h"

namespace Engine {

Fluid::Solver& FluidSolver::Simulation() {
    // The settings as they are now go into the constructor; of later changes, StepSimulation
    // passes on only substeps, iterations, viscosity and gravity.
    if (!_simulation) _simulation = std::make_unique<Fluid::Solver>(settings);
    return *_simulation;
}

FluidCollider* FluidSolver::ColliderOf(int handle) const {
    for (const ColliderBinding& binding : _bindings) {
        // May be nullptr even for a known handle, when the collider was destroyed after the last
        // sync.
        if (binding.handle == handle) return binding.collider.get();
    }
    return nullptr;
}

FluidEmitter* FluidSolver::EmitterOf(const Fluid::Emitter* actor) const {
    for (FluidEmitter* emitter : _emitters) {
        // A null actor must match nothing, or it would find an emitter whose own actor is null.
        if (actor && emitter->Actor() == actor) return emitter;
    }
    return nullptr;
}

void FluidSolver::AttachEmitter(FluidEmitter* emitter) {
    // Attaching twice keeps one entry, so an emitter is moved once per step.
    if (std::find(_emitters.begin(), _emitters.end(), emitter) == _emitters.end())
        _emitters.push_back(emitter);
}

void FluidSolver::DetachEmitter(FluidEmitter* emitter) {
    std::erase(_emitters, emitter);
}

void FluidSolver::OnEnable() {
    if (FluidSystem* system = FluidSystem::Current()) system->AddSolver(this);
}

void FluidSolver::OnDisable() {
    if (FluidSystem* system = FluidSystem::Current()) system->RemoveSolver(this);
}

void FluidSolver::OnDestroy() {
    // The actors belong to the simulation, so the emitters drop their pointers before it is freed;
    // their later OnDisable then leaves this solver alone.
    for (FluidEmitter* emitter : _emitters) emitter->ForgetActor();
    _emitters.clear();
    _simulation.reset();
}

void FluidSolver::SyncColliders() {
    Fluid::ColliderTable& table = Simulation().Colliders();
    const std::vector<FluidCollider*>& enabled = FluidSystem::Current()->Colliders();
    // Colliders destroyed or disabled since the last step lose their handle.
    std::erase_if(_bindings, [&](const ColliderBinding& binding) {
        FluidCollider* collider = binding.collider.get();
        bool keep = collider && std::find(enabled.begin(), enabled.end(), collider) != enabled.end();
        // The table entry goes together with its binding, so the table keeps no shape whose handle
        // nobody remembers.
        if (!keep) table.Remove(binding.handle);
        return !keep;
    });
    // With stale bindings gone, each enabled collider either has a binding to refresh or gets a
    // new one. If A and B were bound and B was disabled while C was enabled, B's handle is removed
    // above, A is updated and C is added.
    for (FluidCollider* collider : enabled) {
        auto found = std::find_if(_bindings.begin(), _bindings.end(),
                                  [&](const ColliderBinding& b) { return b.collider == collider; });
        int handle;
        if (found == _bindings.end()) {
            handle = table.Add(collider->shape, collider->isSolid, collider);
            _bindings.push_back({collider, handle});
        } else {
            handle = found->handle;
            table.SetShape(handle, collider->shape);
            table.SetSolid(handle, collider->isSolid);
        }
        const Transform& t = collider->transform();
        // Runs for new and known colliders alike, so a collider added in this step already has its
        // pose when the simulation advances.
        table.SetPose(handle, {t.position(), t.rotation(), t.lossyScale()});
    }
}

void FluidSolver::StepSimulation(float dt) {
    Fluid::Solver& simulation = Simulation();
    simulation.SetSubsteps(settings.substeps);
    simulation.SetIterations(settings.iterations);
    simulation.SetViscosity(settings.viscosity);
    simulation.SetGravity(settings.gravity);
    // Colliders and emitters are placed before Step so that it works with this step's poses.
    SyncColliders();
    for (FluidEmitter* emitter : _emitters) emitter->FollowTransform();
    simulation.Step(dt);
    // Raised last, so listeners get the contacts of the step just taken, while _bindings still
    // matches the handles it used and ColliderOf can resolve them.
    collisionEvent.Raise(*this, simulation.Contacts());
}

void FluidSolver::RegisterType(TypeRegistry& registry) {
    using Fluid::SolverSettings;
    registry.Record<SolverSettings>("SolverSettings")
        .Field("particleRadius", &SolverSettings::particleRadius)
        .Field("restDensity", &SolverSettings::restDensity)
        .Field("gravity", &SolverSettings::gravity)
        .Field("substeps", &SolverSettings::substeps)
        .Field("iterations", &SolverSettings::iterations)
        .Field("smoothingFactor", &SolverSettings::smoothingFactor)
        .Field("relaxation", &SolverSettings::relaxation)
        .Field("viscosity", &SolverSettings::viscosity)
        .Field("cohesion", &SolverSettings::cohesion)
        .Field("tensileStrength", &SolverSettings::tensileStrength)
        .Field("tensileDistance", &SolverSettings::tensileDistance)
        .Field("friction", &SolverSettings::friction)
        .Field("maxSpeed", &SolverSettings::maxSpeed)
        .Field("contactMargin", &SolverSettings::contactMargin)
        .Field("maxNeighbours", &SolverSettings::maxNeighbours)
        .Field("threadCount", &SolverSettings::threadCount)
        .Field("wideLanes", &SolverSettings::wideLanes);
    registry.Component<FluidSolver>("FluidSolver")
        .Inherit<Behaviour>()
        .Field("settings", &FluidSolver::settings);
}

}  // namespace Engine
