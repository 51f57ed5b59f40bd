#include "game/screens/GroundFollowingCanvas.h"

namespace Brisklet::Game {

void GroundFollowingCanvas::Update() {
    const Engine::Transform* followed = target.get();
    if (!followed) return;  // content without a target: the canvas stays where it was placed
    const Engine::Vector3 at = followed->position();
    Engine::Transform& self = transform();
    self.SetPosition({at.x, self.position().y, at.z});
}

void GroundFollowingCanvas::Grow(Engine::GameObject& panel) const {
    Engine::Transform& t = panel.transform();
    // The step is added, not multiplied: scale 1 with growthRate 0.2 becomes 1.2, then 1.4.
    t.SetLocalScale(t.localScale() + Engine::Vector3(growthRate, growthRate, growthRate));
}

}  // namespace Brisklet::Game
