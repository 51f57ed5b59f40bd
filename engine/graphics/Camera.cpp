/*
 * Chooses the main camera in one pass over the cameras found, with the tag outranking depth.
 */
#include "engine/graphics/Camera.h"

#include <vector>

namespace Engine {

Camera* Camera::main() {
    static std::vector<Camera*> cameras;  // reused: looked up every frame
    cameras.clear();
    GameObject::FindObjectsOfType<Camera>(cameras);
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        const bool tagged = camera->gameObject().CompareTag("MainCamera");
        // A tagged camera at depth 5 beats an untagged one at 0; equal rank and depth keep the
        // camera found first.
        if (best == nullptr || (tagged && !bestTagged) ||
            (tagged == bestTagged && camera->depth() < best->depth())) {
            best = camera;
            bestTagged = tagged;
        }
    }
    return best;
}

}  // namespace Engine
