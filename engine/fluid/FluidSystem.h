#pragma once
// The runtime service that steps every enabled fluid solver component in the fixed step and
// keeps the list of fluid collider components that every solver sees.
//
//   Engine::Runtime::Current()->Service<Engine::FluidSystem>();   // made on first use
#include <vector>

#include "engine/core/RuntimeService.h"

namespace Engine {

class FluidSolver;
class FluidCollider;

class FluidSystem : public RuntimeService {
public:
    /// After the physics step of a fixed step.
    int Order() const override { return 200; }
    /// Steps every registered solver by dt, in registration order.
    void FixedStep(float dt) override;

    void AddSolver(FluidSolver* solver);
    void RemoveSolver(FluidSolver* solver);
    void AddCollider(FluidCollider* collider);
    void RemoveCollider(FluidCollider* collider);
    /// Enabled fluid colliders, in the order they were enabled.
    const std::vector<FluidCollider*>& Colliders() const { return _colliders; }

    /// The live runtime's fluid service, made on first use; nullptr without a runtime.
    static FluidSystem* Current();

private:
    std::vector<FluidSolver*> _solvers;
    std::vector<FluidCollider*> _colliders;
};

}  // namespace Engine
