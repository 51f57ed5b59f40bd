/*
 * Ties a particle actor inside a solver to the component's enabled time. The solver that was found
 * is remembered in _attached, so disabling detaches from that one even if the public reference has
 * changed since.
 */
#include "engine/fluid/FluidEmitter.h"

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
        return;
    }
    _attached = target;
    _actor = target->Simulation().AddEmitter(settings, this);
    target->AttachEmitter(this);
    FollowTransform();
}

void FluidEmitter::OnDisable() {
    // The actor is null when the solver was destroyed first and called ForgetActor, which leaves
    // nothing to remove.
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

}  // namespace Engine
