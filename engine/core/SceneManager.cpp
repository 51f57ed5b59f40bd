/*
 * Keeps one process-wide list of open scenes, each owning its root objects, and carries out loads
 * and unloads at fixed points of the frame. LoadScene and the async calls only check and record a
 * request; ProcessReplacingLoad and ProcessAsyncOperations later close old scenes, open new ones
 * and let the scene source fill them. Scene values are just integer handles that are looked up
 * again on each use, so a handle to a closed scene finds nothing. The kept scene sits in the same
 * list and is left out of counting, activation and unloading by comparing handles.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneStore.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace SceneStore {

State& Get() {
    static State state;
    return state;
}

SceneData* Find(int handle) {
    // 0 stands for no scene; it is what a default Scene and a cleared activeHandle hold.
    if (handle == 0) return nullptr;
    for (auto& scene : Get().scenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

namespace {

SceneData& Open(std::string_view name, std::string_view path) {
    State& state = Get();
    auto data = std::make_unique<SceneData>();
    data->handle = state.nextHandle++;
    data->name = name;
    data->path = path;
    // The data lives on the heap, so this reference stays valid after the push and when the list
    // grows later.
    SceneData& ref = *data;
    state.scenes.push_back(std::move(data));
    return ref;
}

// "Scenes/Game" gives "Game"; a path without a slash is returned whole.
std::string NameOfPath(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Opens an empty scene when none is active, so even GetActiveScene can add one to the list.
SceneData& ActiveOrDefault() {
    if (SceneData* active = Find(Get().activeHandle)) return *active;
    SceneData& scene = Open("Untitled", "");
    Get().activeHandle = scene.handle;
    return scene;
}

SceneData& DontDestroy() {
    if (SceneData* scene = Find(Get().dontDestroyHandle)) return *scene;
    SceneData& scene = Open("DontDestroyOnLoad", "");
    Get().dontDestroyHandle = scene.handle;
    return scene;
}

// root and object must be the same GameObject: object is walked to stamp the scene handle on the
// whole hierarchy, then root passes ownership to the scene.
void AdoptRoot(SceneData& scene, std::unique_ptr<GameObject> root, GameObject* object) {
    object->VisitHierarchy([&](GameObject& go) {
        go._sceneHandle = scene.handle;
        return true;
    });
    scene.roots.push_back(std::move(root));
}

std::unique_ptr<GameObject> ReleaseRoot(SceneData& scene, GameObject* root) {
    // From the back: a scene is torn down last root first, and the newest roots die soonest.
    auto found =
        std::find_if(scene.roots.rbegin(), scene.roots.rend(), [&](auto& r) { return r.get() == root; });
    if (found == scene.roots.rend()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*found);
    // A reverse iterator's base lies one past its element, so the step comes first. For the last
    // of three roots, found.base() is end, while next(found).base() is the root itself.
    scene.roots.erase(std::next(found).base());
    return owned;
}

void DestroyScene(int handle) {
    SceneData* scene = Find(handle);
    if (!scene) return;
    // The scene stays in the list while its roots are destroyed, so callbacks can still look it up
    // and IsValid stays true until the erase. The loop below relies on DestroyImmediate taking
    // each root out of roots.
    scene->loaded = false;
    // Destroy roots last-to-first; callbacks may destroy other roots meanwhile.
    while (!scene->roots.empty()) Object::DestroyImmediate(scene->roots.back().get());
    State& state = Get();
    // Searched only now, because callbacks above may have opened or closed scenes and shifted the
    // list.
    auto it =
        std::find_if(state.scenes.begin(), state.scenes.end(), [&](auto& s) { return s->handle == handle; });
    if (it != state.scenes.end()) state.scenes.erase(it);
    if (state.activeHandle == handle) {
        // The first remaining ordinary scene becomes active. If there is none the handle stays 0,
        // and ActiveOrDefault opens a new scene when next asked.
        state.activeHandle = 0;
        for (auto& s : state.scenes)
            if (s->handle != state.dontDestroyHandle) {
                state.activeHandle = s->handle;
                break;
            }
    }
    // Lets DontDestroy open a fresh scene the next time it is needed.
    if (state.dontDestroyHandle == handle) state.dontDestroyHandle = 0;
}

}  // namespace SceneStore

using SceneStore::SceneData;

Scene SceneManager::CreateScene(std::string_view name, std::string_view path) {
    SceneData& scene = SceneStore::Open(name, path);
    if (!SceneStore::Find(SceneStore::Get().activeHandle)) SceneStore::Get().activeHandle = scene.handle;
    return Scene(scene.handle);
}

Scene SceneManager::GetActiveScene() {
    return Scene(SceneStore::ActiveOrDefault().handle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    // The kept scene is refused, so objects meant for the active scene do not end up surviving
    // every load.
    if (!scene.IsValid() || scene.handle() == SceneStore::Get().dontDestroyHandle) return false;
    SceneStore::Get().activeHandle = scene.handle();
    return true;
}

int SceneManager::sceneCount() {
    int count = 0;
    for (auto& s : SceneStore::Get().scenes)
        if (s->handle != SceneStore::Get().dontDestroyHandle) ++count;
    return count;
}

Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (auto& s : SceneStore::Get().scenes) {
        if (s->handle == SceneStore::Get().dontDestroyHandle) continue;
        // Counts only ordinary scenes: if the kept scene is second of three, index 1 gives the
        // third. A negative or too large index gives an invalid Scene.
        if (i++ == index) return Scene(s->handle);
    }
    return Scene();
}

// An empty path matches nothing, because scenes made in code without a path would otherwise all
// match it.
Scene SceneManager::GetSceneByPath(std::string_view path) {
    for (auto& s : SceneStore::Get().scenes)
        if (s->path == path && !path.empty()) return Scene(s->handle);
    return Scene();
}

// Names need not be unique; the scene opened first wins. The kept scene can be found here too.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : SceneStore::Get().scenes)
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::DontDestroyOnLoadScene() {
    return Scene(SceneStore::DontDestroy().handle);
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
    SceneStore::Get().buildList = std::move(scenePaths);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(SceneStore::Get().buildList.size());
}

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) {
    const auto& list = SceneStore::Get().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return "";
    return list[buildIndex];
}

// Compares whole paths exactly, and a path listed twice gives its lower index.
int SceneManager::GetBuildIndexByScenePath(std::string_view path) {
    const auto& list = SceneStore::Get().buildList;
    auto it = std::find(list.begin(), list.end(), path);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneManager::SetSceneSource(ISceneSource* source) {
    SceneStore::Get().source = source;
}

namespace {

// With no source installed no scene exists, so load requests are refused before anything is
// queued.
bool SceneExists(std::string_view path) {
    ISceneSource* source = SceneStore::Get().source;
    return source && source->SceneExists(path);
}

// Opens a scene for path and fills it; on failure the scene is closed again.
Scene OpenAndPopulate(const std::string& path) {
    SceneData& data = SceneStore::Open(SceneStore::NameOfPath(path), path);
    Scene scene(data.handle);
    std::string error;
    // The source is used directly here, so one must still be installed when a recorded load runs,
    // not just when it was requested.
    if (!SceneStore::Get().source->PopulateScene(scene, path, error)) {
        Log::Error("Scene '" + path + "' could not be loaded: " + error);
        // Also destroys whatever objects the source had already built. Callers recognise the
        // failure by the invalid Scene.
        SceneStore::DestroyScene(data.handle);
        return Scene();
    }
    return scene;
}

void UnloadAllButKept() {
    // Handles are gathered first because DestroyScene erases from the list being walked. A scene
    // that a callback has closed meanwhile is no longer found and is skipped.
    std::vector<int> handles;
    for (auto& s : SceneStore::Get().scenes)
        if (s->handle != SceneStore::Get().dontDestroyHandle) handles.push_back(s->handle);
    for (int h : handles) SceneStore::DestroyScene(h);
}

}  // namespace

bool SceneManager::LoadScene(std::string_view path) {
    if (!SceneExists(path)) {
        Log::Error("Scene '" + std::string(path) + "' couldn't be loaded because it does not exist");
        return false;
    }
    // There is room for one request, so the last successful call in a frame wins; a call that
    // fails leaves an earlier request in place.
    SceneStore::Get().replacingLoad = path;
    SceneStore::Get().hasReplacingLoad = true;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string path = GetScenePathByBuildIndex(buildIndex);
    // An empty path is how an index outside the list shows up.
    if (path.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: the build list has " + std::to_string(sceneCountInBuildSettings()) +
                   " scenes");
        return false;
    }
    return LoadScene(path);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!SceneExists(path)) {
        Log::Error("Scene '" + std::string(path) + "' couldn't be loaded because it does not exist");
        // The caller gets an operation in either case; for a missing scene it is already completed
        // as failed.
        operation->Complete(false);
        return operation;
    }
    SceneStore::Get().pending.push_back(
        {SceneStore::PendingOperation::Kind::Load, std::string(path), mode, 0, operation});
    return operation;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!scene.IsValid()) {
        Log::Error("UnloadSceneAsync: the scene is not loaded");
        operation->Complete(false);
        return operation;
    }
    // Only the handle matters for an unload. The scene may be closed before its turn comes, and
    // the operation then reports false.
    SceneStore::Get().pending.push_back({SceneStore::PendingOperation::Kind::Unload, scene.path(),
                                         LoadSceneMode::Additive, scene.handle(), operation});
    return operation;
}

void SceneManager::MoveGameObjectToScene(GameObject* obj, Scene scene) {
    SceneData* target = SceneStore::Find(scene.handle());
    if (!obj || !target) return;
    if (obj->transform().parent()) {
        Log::Error("MoveGameObjectToScene: '" + obj->name() + "' is not a root object");
        return;
    }
    SceneData* current = SceneStore::Find(obj->scene().handle());
    // Moving within the same scene is skipped, as releasing and adopting again would push the
    // object to the end of the roots.
    if (current == target || !current) return;
    std::unique_ptr<GameObject> owned = SceneStore::ReleaseRoot(*current, obj);
    // Ownership passes from one scene to the other without destroying the object, and its children
    // are restamped along with it.
    if (owned) SceneStore::AdoptRoot(*target, std::move(owned), obj);
}

void SceneManager::ProcessAsyncOperations() {
    auto& state = SceneStore::Get();
    if (state.pending.empty()) return;
    // The batch is taken out first, so operations queued by completion handlers or destruction
    // callbacks wait for the next call and do not disturb this loop.
    std::vector<SceneStore::PendingOperation> due = std::move(state.pending);
    state.pending.clear();
    for (auto& op : due) {
        if (op.kind == SceneStore::PendingOperation::Kind::Unload) {
            // Checked before the scene goes. Of two unloads of one scene in a batch, the first
            // reports true and the second false.
            bool existed = SceneStore::Find(op.sceneHandle) != nullptr;
            SceneStore::DestroyScene(op.sceneHandle);
            op.operation->Complete(existed);
            continue;
        }
        // Also closes scenes loaded earlier in the same batch: additive A followed by single B
        // leaves just B. The old scenes are gone even if filling the new one then fails.
        if (op.mode == LoadSceneMode::Single) UnloadAllButKept();
        Scene scene = OpenAndPopulate(op.path);
        // An additive load leaves the active scene alone unless there is none.
        if (scene.IsValid() && (op.mode == LoadSceneMode::Single || !SceneStore::Find(state.activeHandle)))
            state.activeHandle = scene.handle();
        op.operation->Complete(scene.IsValid());
    }
}

void SceneManager::ProcessReplacingLoad() {
    auto& state = SceneStore::Get();
    if (!state.hasReplacingLoad) return;
    std::string path = std::move(state.replacingLoad);
    // The request is cleared before anything is unloaded, so a LoadScene made from a destruction
    // callback is kept for the next call and not wiped.
    state.hasReplacingLoad = false;
    UnloadAllButKept();
    Scene scene = OpenAndPopulate(path);
    if (scene.IsValid()) state.activeHandle = scene.handle();
}

// Closes the kept scene as well, taking the last scene afresh each time because callbacks may
// change the list. The source and build list are carried over for a later runtime; queued
// operations are dropped without being completed.
void SceneManager::CloseAll() {
    auto& state = SceneStore::Get();
    while (!state.scenes.empty()) SceneStore::DestroyScene(state.scenes.back()->handle);
    ISceneSource* source = state.source;
    std::vector<std::string> buildList = std::move(state.buildList);
    state = SceneStore::State{};
    state.source = source;
    state.buildList = std::move(buildList);
}

// ---- Scene ----

namespace {

// Gives name and path something lasting to refer to when the scene is closed.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

bool Scene::IsValid() const {
    return SceneStore::Find(_handle) != nullptr;
}
bool Scene::isLoaded() const {
    return IsValid();
}

// The reference points into the scene's own data, so copy the string if it must outlive the scene.
const std::string& Scene::name() const {
    SceneData* data = SceneStore::Find(_handle);
    return data ? data->name : EmptyString();
}

const std::string& Scene::path() const {
    SceneData* data = SceneStore::Find(_handle);
    return data ? data->path : EmptyString();
}

int Scene::buildIndex() const {
    return IsValid() ? SceneManager::GetBuildIndexByScenePath(path()) : -1;
}

int Scene::rootCount() const {
    SceneData* data = SceneStore::Find(_handle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

// Adds to out without clearing it. The pointers are not owned and last only as long as the objects
// do.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    if (SceneData* data = SceneStore::Find(_handle))
        for (auto& root : data->roots) out.push_back(root.get());
}

}  // namespace Engine
