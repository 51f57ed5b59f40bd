#pragma once
// Internal to engine/core: the storage behind Scene handles and SceneManager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine::SceneStore {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    bool loaded = true;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    std::string path;
    LoadSceneMode mode;
    int sceneHandle;
    AsyncOperationPtr operation;
};

struct State {
    std::vector<std::unique_ptr<SceneData>> scenes;  // open scenes in load order
    int activeHandle = 0;
    int dontDestroyHandle = 0;
    int nextHandle = 1;
    std::vector<std::string> buildList;
    ISceneSource* source = nullptr;
    std::vector<PendingOperation> pending;
    std::string replacingLoad;  // path of a LoadScene due at the end of the frame
    bool hasReplacingLoad = false;
};

State& Get();
SceneData* Find(int handle);
/// The active scene, made on demand so objects created from code always have a home.
SceneData& ActiveOrDefault();
SceneData& DontDestroy();
/// Takes ownership of a root object.
void AdoptRoot(SceneData& scene, std::unique_ptr<GameObject> root, GameObject* object);
/// Gives up ownership of a root object.
std::unique_ptr<GameObject> ReleaseRoot(SceneData& scene, GameObject* root);
/// Destroys every object of a scene and closes it.
void DestroyScene(int handle);

}  // namespace Engine::SceneStore
