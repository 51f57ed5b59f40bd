#pragma once
// The per-step collision report of a fluid solver component: listeners are (target, method)
// pairs, compared by both, called on the main thread once per simulation step.
//
//   solver->collisionEvent.Add<ParticleKiller, &ParticleKiller::OnFluidCollision>(this);
//   solver->collisionEvent.Remove<ParticleKiller, &ParticleKiller::OnFluidCollision>(this);
//   void ParticleKiller::OnFluidCollision(Engine::FluidSolver& solver, std::span<const
//   Engine::Fluid::Contact> contacts);
//
// Listeners are called in the order they were added; one added during a report is first
// called in the next one, one removed during a report is not called again.
#include <span>
#include <vector>

#include "engine/fluid/Contact.h"

namespace Engine {

class FluidSolver;

class FluidCollisionEvent {
public:
    using Function = void (*)(void* target, FluidSolver& solver, std::span<const Fluid::Contact> contacts);

    /// Adds target's Method as a listener (a second equal listener is added again).
    template <class T, void (T::*Method)(FluidSolver&, std::span<const Fluid::Contact>)>
    void Add(T* target) {
        _listeners.push_back({target, &Call<T, Method>});
    }
    /// Removes the first listener equal to (target, Method); false when none was added.
    template <class T, void (T::*Method)(FluidSolver&, std::span<const Fluid::Contact>)>
    bool Remove(T* target) {
        return RemoveListener(target, &Call<T, Method>);
    }
    /// Number of listeners.
    int Count() const;
    /// Calls every listener with the solver and the step's contacts.
    void Raise(FluidSolver& solver, std::span<const Fluid::Contact> contacts);

private:
    struct Listener {
        void* target;
        Function function;
    };
    template <class T, void (T::*Method)(FluidSolver&, std::span<const Fluid::Contact>)>
    static void Call(void* target, FluidSolver& solver, std::span<const Fluid::Contact> contacts) {
        (static_cast<T*>(target)->*Method)(solver, contacts);
    }
    bool RemoveListener(void* target, Function function);

    std::vector<Listener> _listeners;
    bool _raising = false;
};

}  // namespace Engine
