/*
 * Keeps a world canvas over its moving target and offers derived canvases a way to enlarge panels.
 */
#include "game/screens/GroundFollowingCanvas.h"

namespace Brisklet::Game {

void GroundFollowingCanvas::Update() {
    const Engine::Vector3 followed = target->position();
    Engine::Transform& self = transform();
    self.SetPosition({followed.x, self.position().y, followed.z});
}

void GroundFollowingCanvas::Grow(Engine::GameObject& panel) const {
    Engine::Transform& t = panel.transform();
    // The step is added, not multiplied: scale 1 with growthRate 0.2 becomes 1.2, then 1.4.
    t.SetLocalScale(t.localScale() + Engine::Vector3(growthRate, growthRate, growthRate));
}

}  // namespace Brisklet::Game
