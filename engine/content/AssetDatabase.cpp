/*
 * Indexes the content files below an assets root and loads them on demand. Open turns the folder
 * tree into sorted entries, checks the build list against them and makes the database the scene
 * source. An asset file is parsed when LoadAsset or LoadScene reaches its Unloaded entry;
 * LoadEntry then takes it through Loading to Loaded or Failed, and templates inside templates come
 * back in through LoadNestedTemplate. UnloadUnusedAssets follows references from holds and open
 * scenes and returns the other entries to Unloaded.
 */
#include "engine/content/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ContentReader.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;
using ContentReader::Json;

// One indexed file and what was loaded from it: object for templates and configuration assets,
// scene for scenes. A Failed entry is not tried again until something sets it back to Unloaded, so
// a broken file does not repeat its errors on each request.
struct AssetDatabase::Entry {
    enum class State { Unloaded, Loading, Loaded, Failed };
    std::string assetPath;  // "Prefabs/Bee"
    AssetKind kind = AssetKind::Template;
    std::string file;          // "Prefabs/Bee.prefab.json"
    std::string resourcePath;  // path below the nearest Resources folder, without suffix
    bool isResource = false;
    State state = State::Unloaded;
    std::unique_ptr<Object> object;       // templates and configuration assets
    std::unique_ptr<TemplateData> scene;  // scenes
    int holds = 0;

    // The paths and the hold count survive, so the entry stays in the index and can be loaded
    // again.
    void Unload() {
        object.reset();
        scene.reset();
        state = State::Unloaded;
    }
};

AssetDatabase::AssetDatabase() = default;

AssetDatabase::~AssetDatabase() {
    Close();
}

AssetDatabase& AssetDatabase::Global() {
    // Never destroyed: assets must not outlive the object liveness table at exit.
    static AssetDatabase* database = new AssetDatabase();
    return *database;
}

namespace {

// Writes kind only on a match. The size must exceed the suffix, so a path that is nothing but the
// suffix does not count as an asset.
bool KindOf(const std::string& file, AssetKind& kind) {
    for (AssetKind k : {AssetKind::Template, AssetKind::Scene, AssetKind::Configuration}) {
        std::string_view suffix = AssetPath::Suffix(k);
        if (file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0) {
            kind = k;
            return true;
        }
    }
    return false;
}

// Resolves links in file, then compares path component by component, so /data/assets2 is not taken
// to lie inside /data/assets. The root must be canonical already, which Open sees to; a file that
// can't be resolved counts as outside.
bool InsideRoot(const fs::path& file, const fs::path& root) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    if (ec) return false;
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

// The path below the nearest enclosing folder named Resources.
bool ResourcePathOf(const std::string& assetPath, std::string& out) {
    size_t end = assetPath.find_last_of('/');
    // Walks the folders from the innermost outwards. For "UI/Resources/Icons/Star" it tests
    // "Icons" first, then "Resources", and returns "Icons/Star"; the file name itself is not
    // tested.
    while (end != std::string::npos && end > 0) {
        size_t start = assetPath.find_last_of('/', end - 1);
        size_t begin = start == std::string::npos ? 0 : start + 1;
        if (assetPath.compare(begin, end - begin, "Resources") == 0) {
            out = assetPath.substr(end + 1);
            return true;
        }
        if (start == std::string::npos) break;
        end = start;
    }
    return false;
}

}  // namespace

bool AssetDatabase::Open(const std::string& root, ContentErrors* errorsOut) {
    // Opening again starts from an empty index, which destroys the assets loaded before; pointers
    // to them must not be used afterwards.
    Close();
    ContentErrors errors;
    std::error_code ec;
    fs::path rootPath = fs::canonical(root, ec);
    if (ec || !fs::is_directory(rootPath)) {
        errors.push_back({root, "", "missing file: the assets folder does not exist"});
    } else {
        _root = rootPath.string();
        IndexFiles(errors);
        // The file system lists files in no fixed order. Sorting makes AssetPaths and
        // LoadAllResources give the same order on every machine, and the index must be complete
        // before the build list is checked against it.
        std::sort(_entries.begin(), _entries.end(),
                  [](const auto& a, const auto& b) { return a->file < b->file; });
        ReadBuildList(errors);
        SceneManager::SetSceneSource(this);
    }
    Report(errors);
    if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
    // False does not mean the database is closed: a bad file or build-list item is reported while
    // the rest stays usable. Only a root that can't be found leaves it without entries and scene
    // source.
    return errors.empty();
}

void AssetDatabase::IndexFiles(ContentErrors& errors) {
    const fs::path rootPath(_root);
    std::error_code ec;
    fs::recursive_directory_iterator it(rootPath, ec), end;
    if (ec) errors.push_back({rootPath.string(), "", "the assets folder can't be read: " + ec.message()});
    // A failed step makes the iterator equal to end, so the loop just stops; ec, tested after it,
    // tells that apart from a finished walk.
    for (; it != end; it.increment(ec)) {
        // The path as it stands under the root: a linked file keeps its own name, not its target's.
        const std::string file = it->path().lexically_relative(rootPath).generic_string();
        std::error_code entryError;
        // A link to a folder falls through to the regular-file test below and is skipped there,
        // and the iterator does not descend into it by default.
        if (it->is_directory(entryError) && !it->is_symlink(entryError)) {
            // A folder that can't be read is named here; descending into it would end the whole walk.
            fs::directory_iterator probe(it->path(), entryError);
            if (entryError) {
                errors.push_back(
                    {file, "", "the folder can't be read and is skipped: " + entryError.message()});
                it.disable_recursion_pending();
            }
            continue;
        }
        AssetKind kind;
        // The file test follows links, so a linked file passes here, and InsideRoot then judges
        // where the link leads.
        if (!it->is_regular_file(entryError) || !KindOf(file, kind)) continue;
        if (!InsideRoot(it->path(), rootPath)) {
            errors.push_back({file, "", "the file links outside the assets root and is ignored"});
            continue;
        }
        auto entry = std::make_unique<Entry>();
        entry->file = file;
        entry->kind = kind;
        entry->assetPath = AssetPath::StripSuffix(file, kind);
        // Scenes are kept out of the resources, so LoadAllResources does not meet them.
        if (kind != AssetKind::Scene)
            entry->isResource = ResourcePathOf(entry->assetPath, entry->resourcePath);
        _entries.push_back(std::move(entry));
    }
    if (ec)
        errors.push_back({rootPath.string(), "", "the walk of the assets folder stopped: " + ec.message()});
}

void AssetDatabase::Close() {
    for (auto& entry : _entries) entry->Unload();
    _entries.clear();
    // A non-empty root means Open got as far as setting the scene source. A database that was not
    // opened leaves the current source alone.
    if (!_root.empty()) SceneManager::SetSceneSource(nullptr);
    _root.clear();
}

void AssetDatabase::ReadBuildList(ContentErrors& errors) {
    // Without a build.json, or with an unusable one, the list is set empty. A bad item is reported
    // and left out, so the scenes after it move up: with the second of three bad, the third ends
    // up at index 1.
    std::vector<std::string> scenes;
    fs::path file = fs::path(_root) / "build.json";
    if (fs::exists(file)) {
        Json json;
        if (ContentReader::ParseFile(file.string(), "build.json", errors, json)) {
            if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
                errors.push_back(
                    {"build.json", "", "the build list is {\"scenes\": [\"Scenes/Name\", ...]}"});
            } else {
                const Json& list = json["scenes"];
                for (size_t i = 0; i < list.size(); ++i) {
                    std::string pointer = ContentReader::Child("/scenes", i), reason;
                    std::string path = list[i].is_string() ? list[i].get<std::string>() : "";
                    if (!list[i].is_string()) {
                        errors.push_back({"build.json", pointer,
                                          "wrong value type: expected a scene path, got " +
                                              ContentReader::Describe(list[i])});
                    } else if (!AssetPath::IsSafe(path, reason)) {
                        errors.push_back({"build.json", pointer, "bad scene path '" + path + "': " + reason});
                    } else if (!Exists(AssetPath::StripSuffix(path, AssetKind::Scene), AssetKind::Scene)) {
                        errors.push_back(
                            {"build.json", pointer, "reference to a missing scene '" + path + "'"});
                    } else {
                        scenes.push_back(AssetPath::StripSuffix(path, AssetKind::Scene));
                    }
                }
            }
        }
    }
    SceneManager::SetBuildList(std::move(scenes));
}

// The kind is part of the key, since a template and a scene may share one path without suffix. The
// entries are held by pointer, so the result stays valid until Close even when nested loads happen
// in between.
AssetDatabase::Entry* AssetDatabase::FindEntry(std::string_view assetPath, AssetKind kind) const {
    for (const auto& entry : _entries)
        if (entry->kind == kind && entry->assetPath == assetPath) return entry.get();
    return nullptr;
}

bool AssetDatabase::Exists(std::string_view assetPath, AssetKind kind) const {
    return FindEntry(assetPath, kind);
}

std::vector<std::string> AssetDatabase::AssetPaths(AssetKind kind) const {
    std::vector<std::string> out;
    for (const auto& entry : _entries)
        if (entry->kind == kind) out.push_back(entry->assetPath);
    return out;
}

int AssetDatabase::loadedCount() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [](const auto& e) { return e->state == Entry::State::Loaded; }));
}

// Returns null without adding an error when the path is unknown or the entry failed earlier, so
// the caller has to report that. An entry still in Loading gives the object as far as it exists,
// which lets assets refer to each other in a circle.
Object* AssetDatabase::LoadAsset(std::string_view assetPath, AssetKind kind, ContentErrors& errors) {
    Entry* entry = FindEntry(assetPath, kind);
    if (!entry) return nullptr;
    if (entry->state == Entry::State::Unloaded) LoadEntry(*entry, errors);
    return entry->object.get();
}

const TemplateData* AssetDatabase::LoadScene(std::string_view scenePath, ContentErrors& errors) {
    std::string path = AssetPath::StripSuffix(scenePath, AssetKind::Scene);
    Entry* entry = FindEntry(path, AssetKind::Scene);
    if (!entry) {
        errors.push_back({path + AssetPath::Suffix(AssetKind::Scene), "", "missing file: no such scene"});
        return nullptr;
    }
    if (entry->state == Entry::State::Unloaded) LoadEntry(*entry, errors);
    // A failure during this call has left its own errors in the list. This message covers a
    // failure from an earlier call, where the caller would otherwise get null with no reason.
    if (entry->state == Entry::State::Failed && errors.empty())
        errors.push_back({entry->file, "", "the scene failed to load earlier (see the errors logged then)"});
    return entry->state == Entry::State::Loaded ? entry->scene.get() : nullptr;
}

bool AssetDatabase::LoadEntry(Entry& entry, ContentErrors& errors) {
    // Set before any reading, so that a reference back to this entry finds it no longer Unloaded
    // and does not start a second load of the same file.
    entry.state = Entry::State::Loading;
    // The list may hold errors from earlier work, so the growth counts, not the size: going from 2
    // to 3 fails this entry even if its reader returned true. An error of a nested asset in the
    // same list thus fails the asset around it too.
    size_t before = errors.size();
    bool ok = false;
    switch (entry.kind) {
        case AssetKind::Template:
            ok = LoadTemplateEntry(entry, errors);
            break;
        case AssetKind::Configuration:
            ok = LoadConfigurationEntry(entry, errors);
            break;
        case AssetKind::Scene:
            ok = LoadSceneEntry(entry, errors);
            break;
    }
    if (!ok || errors.size() != before) {
        // Unload sets the state to Unloaded, so Failed has to be written after it.
        entry.Unload();
        entry.state = Entry::State::Failed;
        return false;
    }
    entry.state = Entry::State::Loaded;
    return true;
}

namespace {

// The context borrows the error list and the database by pointer and must not outlive the load
// that made it.
ContentReader::Context ReadContext(const std::string& file, ContentErrors& errors, AssetDatabase& database) {
    ContentReader::Context context;
    context.file = file;
    context.errors = &errors;
    context.database = &database;
    return context;
}

}  // namespace

bool AssetDatabase::LoadTemplateEntry(Entry& entry, ContentErrors& errors) {
    auto prefab = std::make_unique<Prefab>(entry.assetPath);
    // Keeps access to the Prefab after ownership moves into the entry, which knows it as a plain
    // Object.
    Prefab* raw = prefab.get();
    entry.object = std::move(prefab);  // field references to this template resolve while it is read
    Json json;
    if (!ContentReader::ParseFile(_root + "/" + entry.file, entry.file, errors, json)) return false;
    // Marks the template as being read, for the depth and cycle tests in LoadNestedTemplate. The
    // pop must follow on failure as well, or a later use of this template would be refused as
    // containing itself.
    _loading.push_back(entry.assetPath);
    ContentReader::Context context = ReadContext(entry.file, errors, *this);
    TemplateData data;
    bool ok = ContentReader::ReadTemplate(json, false, context, data);
    _loading.pop_back();
    // Until here, a reference taken while reading leads to a Prefab that has not received its
    // data.
    if (ok) raw->_data = std::move(data);
    return ok;
}

bool AssetDatabase::LoadSceneEntry(Entry& entry, ContentErrors& errors) {
    Json json;
    if (!ContentReader::ParseFile(_root + "/" + entry.file, entry.file, errors, json)) return false;
    ContentReader::Context context = ReadContext(entry.file, errors, *this);
    auto data = std::make_unique<TemplateData>();
    if (!ContentReader::ReadTemplate(json, true, context, *data)) return false;
    // Stored only once reading has succeeded, so an entry does not expose a half-read scene.
    entry.scene = std::move(data);
    return true;
}

bool AssetDatabase::LoadConfigurationEntry(Entry& entry, ContentErrors& errors) {
    Json json;
    if (!ContentReader::ParseFile(_root + "/" + entry.file, entry.file, errors, json)) return false;
    ContentReader::Context context = ReadContext(entry.file, errors, *this);
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        context.Error("", "a configuration asset is an object {\"type\": \"TypeName\", fields...}");
        return false;
    }
    std::string typeName = json["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || type->kind != TypeKind::Configuration || !type->IsCreatable()) {
        context.Error("/type", type ? "'" + typeName + "' is not a creatable configuration-asset type"
                                    : "unknown type '" + typeName + "'");
        return false;
    }
    // Creation has to follow the type checks, and the object goes into the entry before its fields
    // are read.
    entry.object = type->create();  // references back to this asset resolve while it is read
    // The object is named after the last part of its path: "Config/Waves" becomes "Waves", and a
    // path without a slash is used whole.
    size_t slash = entry.assetPath.find_last_of('/');
    entry.object->SetName(slash == std::string::npos ? entry.assetPath : entry.assetPath.substr(slash + 1));
    std::vector<TemplateFieldValue> fields;
    // The result is kept instead of returning at once, so that CheckRequired still runs and one
    // load reports both kinds of mistakes.
    const bool read = ContentReader::ReadFields(json, *type, context, "", fields, {"type"});
    if (!ContentReader::CheckRequired(json, *type, context, "") || !read) return false;
    ResolveContext resolve;
    void* owner = type->self(entry.object.get());
    // Values are applied after the whole file has passed, so a rejected file leaves no partly
    // filled fields. Each value carries the index of its field in type->fields.
    for (const TemplateFieldValue& field : fields)
        type->fields[static_cast<size_t>(field.field)].access->Apply(owner, field.value, resolve);
    // Awake comes last so that it sees the fields filled in. The cast relies on the Configuration
    // kind checked above.
    static_cast<DataAsset*>(entry.object.get())->Awake();
    return true;
}

const Prefab* AssetDatabase::LoadNestedTemplate(std::string_view assetPath, ContentErrors& errors,
                                                std::string& reason) {
    // Reading a nested template recurses once per file. Each file adds at least one level to the
    // objects' depth, which is capped at the same number, so a longer chain could never load anyway;
    // refusing it here keeps a chain of hundreds of files from exhausting the stack first.
    constexpr auto kMaxNestedFiles = static_cast<size_t>(ContentReader::kMaxDepth);
    if (_loading.size() >= kMaxNestedFiles) {
        reason = "templates nested more than " + std::to_string(kMaxNestedFiles) + " files deep, from " +
                 _loading.front() + " to '" + std::string(assetPath) + "'";
        return nullptr;
    }
    // Must come before the load: LoadAsset would hand back the unfinished Prefab of an entry in
    // Loading as if it were complete. With A and B being read and A asked for again, the reason
    // ends in "A -> B -> A".
    if (std::find(_loading.begin(), _loading.end(), assetPath) != _loading.end()) {
        reason = "a template that contains itself: ";
        for (const std::string& path : _loading) reason += path + " -> ";
        reason += std::string(assetPath);
        return nullptr;
    }
    // LoadAsset returns null both for an unknown path and for a failed load; testing first keeps
    // the two reasons apart.
    if (!Exists(assetPath, AssetKind::Template)) {
        reason = "reference to a missing template '" + std::string(assetPath) + "'";
        return nullptr;
    }
    auto* prefab = static_cast<Prefab*>(LoadAsset(assetPath, AssetKind::Template, errors));
    if (!prefab) reason = "the nested template '" + std::string(assetPath) + "' failed to load";
    return prefab;
}

std::vector<Object*> AssetDatabase::LoadAllResources(std::string_view resourcePath) {
    while (!resourcePath.empty() && resourcePath.back() == '/') resourcePath.remove_suffix(1);
    // One list serves the whole loop, which works because LoadEntry looks at growth alone: a
    // broken asset is left out of the result and does not fail the ones after it.
    ContentErrors errors;
    std::vector<Object*> out;
    for (const auto& entry : _entries) {
        if (!entry->isResource) continue;
        const std::string& rp = entry->resourcePath;
        // The match must end at a folder boundary: "UI" takes in "UI" itself and "UI/Star" but not
        // "UIKit/Star". An empty path takes in all resources.
        bool inside =
            resourcePath.empty() || rp == resourcePath ||
            (rp.size() > resourcePath.size() && rp.compare(0, resourcePath.size(), resourcePath) == 0 &&
             rp[resourcePath.size()] == '/');
        if (!inside) continue;
        if (Object* asset = LoadAsset(entry->assetPath, entry->kind, errors)) {
            // Every call adds a hold to each asset it returns, so two calls need two Release calls
            // before UnloadUnusedAssets may free the asset on that account.
            ++entry->holds;
            out.push_back(asset);
        }
    }
    Report(errors);
    return out;
}

void AssetDatabase::Hold(const Object* asset) {
    for (auto& entry : _entries)
        if (entry->object.get() == asset) ++entry->holds;
}

// The test against zero keeps surplus calls from pushing the count below it, where a later Hold
// would merely bring it back to 0 and protect nothing.
void AssetDatabase::Release(const Object* asset) {
    for (auto& entry : _entries)
        if (entry->object.get() == asset && entry->holds > 0) --entry->holds;
}

void AssetDatabase::Report(const ContentErrors& errors) {
    for (const ContentError& error : errors) Log::Error(error.ToString());
}

namespace {

// Looks up the object's dynamic type and gathers the assets its registered fields refer to. An
// unregistered type or field adds nothing, so an asset reachable only that way needs a Hold to
// survive UnloadUnusedAssets.
void CollectFields(const Object& object, std::vector<ObjectHandle>& out) {
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(object)));
    if (!type || !type->self) return;
    const void* owner = type->self(const_cast<Object*>(&object));
    for (const FieldInfo& field : type->fields) field.access->CollectAssets(owner, out);
}

void CollectScene(Scene scene, std::vector<ObjectHandle>& out) {
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    for (GameObject* root : roots)
        root->VisitHierarchy([&](GameObject& go) {
            for (size_t i = 0; i < go.componentCount(); ++i) CollectFields(*go.GetComponentAt(i), out);
            return true;
        });
}

}  // namespace

// Works as mark and sweep: holds, open scenes and the fields of live components seed pending, and
// what can be reached from there is kept. If a held configuration refers to template A and A's
// data lists B, both stay. Returns how many loaded assets were freed. Call it between loads, since
// an entry in Loading gets no protection from its state.
int AssetDatabase::UnloadUnusedAssets() {
    std::unordered_map<const Object*, Entry*> byObject;
    std::vector<ObjectHandle> pending;
    std::vector<Entry*> used;
    for (auto& entry : _entries) {
        if (entry->object) byObject[entry->object.get()] = entry.get();
        if (entry->holds > 0 && entry->object) pending.push_back(entry->object->handle());
        // Scene data is not an Object and can't be found through a handle, so its entry is marked
        // here directly and its assets are queued.
        if (entry->scene && SceneManager::GetSceneByPath(entry->assetPath).IsValid()) {
            used.push_back(entry.get());
            pending.insert(pending.end(), entry->scene->assets.begin(), entry->scene->assets.end());
        }
    }
    for (int i = 0; i < SceneManager::sceneCount(); ++i) CollectScene(SceneManager::GetSceneAt(i), pending);
    // Objects in this scene are collected separately, so that what they refer to is kept as well.
    CollectScene(SceneManager::DontDestroyOnLoadScene(), pending);
    while (!pending.empty()) {
        Object* object = Object::Resolve(pending.back());
        pending.pop_back();
        // A handle whose object is gone resolves to null, which is not a key in the map, so it is
        // skipped here. The search in used lets the loop end when assets refer to each other in a
        // circle.
        auto it = byObject.find(object);
        if (it == byObject.end() || std::find(used.begin(), used.end(), it->second) != used.end()) continue;
        used.push_back(it->second);
        // A prefab's references are listed in its template data, while other assets are searched
        // through their registered fields.
        if (auto* prefab = dynamic_cast<Prefab*>(object)) {
            pending.insert(pending.end(), prefab->data().assets.begin(), prefab->data().assets.end());
        } else {
            CollectFields(*object, pending);
        }
    }
    int freed = 0;
    for (auto& entry : _entries) {
        if (entry->state == Entry::State::Unloaded) continue;
        if (std::find(used.begin(), used.end(), entry.get()) != used.end()) continue;
        // Failed entries are reset too, which allows another try after the file was corrected, but
        // they held no asset and are not counted.
        if (entry->state == Entry::State::Loaded) ++freed;
        entry->Unload();
    }
    return freed;
}

// Asks the index alone: true means that the file was found by Open, not that it will load.
bool AssetDatabase::SceneExists(std::string_view path) const {
    return Exists(AssetPath::StripSuffix(path, AssetKind::Scene), AssetKind::Scene);
}

bool AssetDatabase::PopulateScene(Scene scene, std::string_view path, std::string& error) {
    // Load errors go back to the caller as one string and are not logged here. The data is
    // complete before anything is instantiated, so a failed load leaves the scene untouched.
    ContentErrors errors;
    const TemplateData* data = LoadScene(path, errors);
    if (!data) {
        error = JoinErrors(errors);
        return false;
    }
    InstantiateInto(*data, scene);
    return true;
}

}  // namespace Engine
