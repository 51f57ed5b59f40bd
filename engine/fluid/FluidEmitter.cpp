/*
 * Ties an emitter component to an actor inside a solver's simulation. Enabling finds a solver, has
 * its simulation make the actor and attaches the component, so that the solver's steps call
 * FollowTransform; disabling undoes this in reverse. The actor pointer doubles as the sign of
 * being connected: when it is null, following does nothing and the counts read zero.
 */
#include "engine/fluid/FluidEmitter.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidSolver.h"

namespace Engine {

void FluidEmitter::OnEnable() {
    FluidSolver* target = solver.get();
    if (!target) target = GetComponentInParent<FluidSolver>();
    if (!target) target = GameObject::FindObjectOfType<FluidSolver>();
    if (!target) {
        Log::Warning("FluidEmitter: no fluid solver for emitter '" + gameObject().name() + "'");
        // Without a solver the actor stays null and the search is not repeated until the component
        // is enabled again.
        return;
    }
    // Kept apart from the public solver field, which may be empty or be changed later, so that
    // OnDisable goes back to the solver that made the actor.
    _attached = target;
    _actor = target->Simulation().AddEmitter(settings, this);
    target->AttachEmitter(this);
    // Places the actor at once instead of leaving it unplaced until the solver's next step.
    FollowTransform();
}

void FluidEmitter::OnDisable() {
    // Either test fails when the solver went away first: its OnDestroy has already called
    // ForgetActor, and the actor went with the simulation.
    if (FluidSolver* target = _attached.get(); target && _actor) {
        target->DetachEmitter(this);
        target->Simulation().RemoveEmitter(_actor);
    }
    _actor = nullptr;
    _attached = nullptr;
}

void FluidEmitter::FollowTransform() {
    if (_actor) _actor->SetPose(transform().position(), transform().rotation());
}

void FluidEmitter::RegisterType(TypeRegistry& registry) {
    using Fluid::EmitterSettings;
    using Fluid::EmitterShape;
    registry.Enum<EmitterShape>("EmitterShape",
                                {{"Nozzle", EmitterShape::Nozzle}, {"Volume", EmitterShape::Volume}});
    registry.Record<EmitterSettings>("EmitterSettings")
        .Field("capacity", &EmitterSettings::capacity)
        .Range(1, 200000)
        .Field("shape", &EmitterSettings::shape)
        .Field("rate", &EmitterSettings::rate)
        .Range(0, 100000)
        .Field("speed", &EmitterSettings::speed)
        .Field("initialVelocity", &EmitterSettings::initialVelocity)
        .Field("nozzleRadius", &EmitterSettings::nozzleRadius)
        .Field("pourTime", &EmitterSettings::pourTime)
        .Field("restTime", &EmitterSettings::restTime)
        .Field("volumeHalfExtents", &EmitterSettings::volumeHalfExtents)
        .Field("prefill", &EmitterSettings::prefill)
        .Range(0, 200000)
        .Field("volumeCentre", &EmitterSettings::volumeCentre)
        .Field("jitter", &EmitterSettings::jitter)
        .Range(0, 0.4)
        .Field("recycle", &EmitterSettings::recycle);
    registry.Component<FluidEmitter>("FluidEmitter")
        .Inherit<Behaviour>()
        .Field("settings", &FluidEmitter::settings)
        .Field("solver", &FluidEmitter::solver);
}

}  // namespace Engine
