#pragma once
// A designer reference to a scene asset, by its asset path ("Scenes/Level1").
// Loaded from {"scene": "Scenes/Level1"}; the loader checks that the scene exists.
#include <string>

namespace Engine {

struct SceneReference {
    std::string path;  ///< asset path without extension, as SceneManager::LoadSceneAsync takes it

    bool IsEmpty() const { return path.empty(); }
    bool operator==(const SceneReference&) const = default;
};

}  // namespace Engine
