#pragma once
// Resource lookups over the global asset database: every asset below a folder
// named Resources anywhere under assets/ is found by its path below that folder,
// without extension ("ModuleRegistry", "UI/DebugMenu").
//
//   auto registries = Engine::Resources::LoadAll<ModuleRegistry>("ModuleRegistry");
//   Engine::Prefab* menu = Engine::Resources::Load<Engine::Prefab>("DebugMenu");
//   Engine::Resources::UnloadUnusedAssets();
#include <string_view>
#include <vector>

#include "engine/content/AssetDatabase.h"

namespace Engine {

class Resources {
public:
    /// Every asset of type T at path (a file, or every file in a folder) across all resource roots.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view path) {
        return AssetDatabase::Global().LoadAll<T>(path);
    }
    /// The first asset of type T at path, or nullptr.
    template <class T>
    static T* Load(std::string_view path) {
        return AssetDatabase::Global().Load<T>(path);
    }
    /// Frees the assets nothing references; returns how many.
    static int UnloadUnusedAssets() { return AssetDatabase::Global().UnloadUnusedAssets(); }
};

}  // namespace Engine
