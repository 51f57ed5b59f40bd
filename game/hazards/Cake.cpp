/*
 * Polls the child count each frame; a destruction already pending is not requested again.
 */
#include "game/hazards/Cake.h"

#include "engine/core/Transform.h"

namespace Brisklet::Game {

void Cake::Update() {
    if (transform().childCount() == 0 && !gameObject().IsDestroyPending()) Destroy(&gameObject());
}

}  // namespace Brisklet::Game
