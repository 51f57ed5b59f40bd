#pragma once
// Entry of the particle-to-actor table: which emitter owns a particle, and where.
//
//   Engine::Fluid::ActorEntry e = solver.ParticleActors()[particle];
//   if (e.actor) e.actor->RemoveParticle(e.indexInActor);

namespace Engine::Fluid {

class Emitter;

struct ActorEntry {
    Emitter* actor = nullptr;  ///< owning emitter; nullptr for a particle added on its own
    int indexInActor = -1;     ///< the particle's index within its emitter, stable while it lives
};

}  // namespace Engine::Fluid
