#pragma once
// Base of the world canvases that follow a target on the ground plane: every frame the canvas moves
// to the target's x and z and keeps its own height. Panels grow by growthRate on each axis per size
// upgrade (see Grow).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brisklet::Game {

class GroundFollowingCanvas : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;  ///< what the canvas follows (designer-set)
    float growthRate = 0.0f;  ///< added to each axis of a growing panel's local scale (designer-set)

    /// Moves the canvas to (target x, own y, target z) in world space.
    void Update() override;

protected:
    /// Adds growthRate to every axis of panel's local scale, at once.
    void Grow(Engine::GameObject& panel) const;
};

}  // namespace Brisklet::Game
