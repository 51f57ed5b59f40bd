#pragma once
// Open scenes, the build list and scene loading.
//
// Scenes made from content files are filled by an ISceneSource (the content
// layer installs one). LoadScene replaces the open scenes at the end of the
// current frame; LoadSceneAsync completes at the start of a later frame and then
// calls its completion handlers. Objects kept with DontDestroyOnLoad live in a
// scene of their own that is never unloaded.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

/// Fills a new scene with the objects of a scene asset.
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    /// Whether a scene asset exists at path.
    virtual bool SceneExists(std::string_view path) const = 0;
    /// Builds the asset's objects into scene; on failure leaves it empty and explains in error.
    virtual bool PopulateScene(Scene scene, std::string_view path, std::string& error) = 0;
};

class SceneManager {
public:
    /// A new empty scene (made active when none is).
    static Scene CreateScene(std::string_view name, std::string_view path = {});
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    /// Loaded scenes, not counting the scene of objects kept across loads.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByPath(std::string_view path);
    static Scene GetSceneByName(std::string_view name);
    /// The scene that holds the objects kept with DontDestroyOnLoad.
    static Scene DontDestroyOnLoadScene();

    static void SetBuildList(std::vector<std::string> scenePaths);
    static int sceneCountInBuildSettings();
    /// Path of the scene at a build index, or "" when out of range.
    static std::string GetScenePathByBuildIndex(int buildIndex);
    static int GetBuildIndexByScenePath(std::string_view path);

    /// Installs the source of scene content (not owned).
    static void SetSceneSource(ISceneSource* source);
    /// Replaces the open scenes with the scene at path at the end of the frame; false if it does not exist.
    static bool LoadScene(std::string_view path);
    static bool LoadScene(int buildIndex);
    /// Loads the scene at path on a later frame; the operation reports success.
    static AsyncOperationPtr LoadSceneAsync(std::string_view path,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys every object of scene on a later frame and closes it.
    static AsyncOperationPtr UnloadSceneAsync(Scene scene);
    /// Moves a root object to another loaded scene.
    static void MoveGameObjectToScene(GameObject* obj, Scene scene);

    /// Runs the loads and unloads that are due (the runtime calls these).
    static void ProcessAsyncOperations();
    static void ProcessReplacingLoad();
    /// Destroys every scene and object (runtime shutdown).
    static void CloseAll();
};

}  // namespace Engine
