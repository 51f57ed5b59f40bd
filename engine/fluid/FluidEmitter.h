#pragma once
// Scene component that releases particles into a fluid solver from its object's place: a
// nozzle along the object's forward or a volume filled once. Its actor in the solver lives
// while the component is enabled; disabling or destroying it removes its particles.
//
//   auto* source = pot->AddComponent<Engine::FluidEmitter>();   // solver: parents, then the scene
//   bool removed = source->RemoveParticle(entry.indexInActor);
//   if (source->ActiveCount() == 0) { ... }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fluid/Emitter.h"

namespace Engine {

class TypeRegistry;
class FluidSolver;

class FluidEmitter : public Behaviour {
public:
    /// Registers the component, its settings record and the shape enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Designer settings, read when the component is enabled.
    Fluid::EmitterSettings settings;
    /// The solver to emit into; when empty, the first solver among the parents, else in the loaded scenes.
    Ref<FluidSolver> solver;

    /// The emitter's actor in its solver, or nullptr while disabled.
    Fluid::Emitter* Actor() const { return _actor; }
    /// Particles of this emitter alive in the solver.
    int ActiveCount() const { return _actor ? _actor->ActiveCount() : 0; }
    /// Particles alive plus still to pour; zero once the emitter has emptied for good (or while disabled).
    int RemainingCount() const { return _actor ? _actor->RemainingCount() : 0; }
    /// Removes the particle at an index within the emitter; false when there is none.
    bool RemoveParticle(int indexInEmitter) { return _actor && _actor->RemoveParticle(indexInEmitter); }

    /// Places the actor at the object's world position and rotation (the solver calls it every step).
    void FollowTransform();
    /// Drops the actor without touching the solver (the solver calls it when it goes away first).
    void ForgetActor() { _actor = nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Fluid::Emitter* _actor = nullptr;
    Ref<FluidSolver> _attached;
};

}  // namespace Engine
