#pragma once
// An object template (*.prefab.json), owned by the asset database, and the
// Instantiate calls that build fresh scene objects from it. Every component of
// the new tree is created and has its fields set before any Awake runs;
// references inside the template point to the new copies.
//
//   Engine::Ref<Engine::Prefab> beePrefab;            // a designer field: {"asset": "Prefabs/Bee"}
//   GameObject* bee = Engine::Instantiate(beePrefab, spawnPoint, Quaternion::Identity());
//   Bee* b = Engine::Instantiate<Bee>(beePrefab, spawnPoint, Quaternion::Identity());
#include <string>

#include "engine/content/TemplateData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class Prefab final : public Object {
public:
    explicit Prefab(std::string assetPath, TemplateData data = {});

    /// Asset path of the file without extension ("Prefabs/Bee").
    const std::string& assetPath() const { return _assetPath; }
    const TemplateData& data() const { return _data; }
    /// Number of scene objects one instance has.
    int nodeCount() const { return static_cast<int>(_data.nodes.size()); }

private:
    friend class AssetDatabase;
    std::string _assetPath;
    TemplateData _data;
};

/// A new instance with the template's own root position and rotation, as a root of the active scene or a
/// child of parent. Every form returns nullptr when the root was destroyed at once while it was created
/// (by a component's Awake or OnEnable).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// A new instance at a world position and rotation, as a root of the active scene or a child of parent.
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
/// As above for a template reference; a missing template logs an error and returns nullptr.
GameObject* Instantiate(const Ref<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Ref<Prefab>& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

/// A new instance, returning the first T on its root (nullptr when there is none).
template <class T, class... Args>
T* Instantiate(const Ref<Prefab>& prefab, Args&&... args) {
    GameObject* root = Instantiate(prefab, std::forward<Args>(args)...);
    return root ? root->GetComponent<T>() : nullptr;
}

/// Builds every root of a scene's content into scene (all components before any Awake); the scene loader's
/// path.
void InstantiateInto(const TemplateData& data, Scene scene);

}  // namespace Engine
