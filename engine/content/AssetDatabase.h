#pragma once
// The content of one assets folder: finds every *.prefab.json, *.scene.json and
// *.asset.json below it, loads each on first use and caches it, answers
// resource lookups (every folder named Resources is a resource root), reads the
// build list and fills scenes for SceneManager. It owns every loaded asset.
//
//   Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
//   assets.Open(HONEY_SOURCE_DIR "/assets");         // build list + scene source installed
//   auto registries = assets.LoadAll<ModuleRegistry>("ModuleRegistry");
//   auto* bee = assets.LoadAsset<Engine::Prefab>("Prefabs/Bee");
//
// A file that has any error fails to load as a whole: nothing of it is
// created, its errors are logged (each naming file, JSON pointer and reason)
// and later requests get nullptr until it is unloaded. Assets that code asks
// for (Load, LoadAll, LoadAsset) stay held until Release; UnloadUnusedAssets
// frees every other asset that neither a held asset, an open scene nor a live
// scene object references through its registered fields.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetPath.h"
#include "engine/content/ContentError.h"
#include "engine/content/TemplateData.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class Prefab;

class AssetDatabase final : public ISceneSource {
public:
    AssetDatabase();
    ~AssetDatabase() override;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// The database the engine uses (scene source, Resources lookups).
    static AssetDatabase& Global();

    /// Forgets everything, indexes root, reads root/build.json into SceneManager's build list and
    /// installs this database as the scene source. Problems go to errors (and the log); false if any.
    bool Open(const std::string& root, ContentErrors* errors = nullptr);
    /// Unloads every asset and forgets the folder.
    void Close();
    const std::string& root() const { return _root; }

    /// Every asset of type T at a resource path (a file or a folder below any Resources folder).
    template <class T>
    std::vector<T*> LoadAll(std::string_view resourcePath) {
        std::vector<T*> out;
        for (Object* asset : LoadAllResources(resourcePath))
            if (T* typed = dynamic_cast<T*>(asset)) out.push_back(typed);
        return out;
    }
    /// The first asset of type T at a resource path, or nullptr.
    template <class T>
    T* Load(std::string_view resourcePath) {
        std::vector<T*> all = LoadAll<T>(resourcePath);
        return all.empty() ? nullptr : all.front();
    }
    /// The asset of type T at an asset path ("Prefabs/Bee"), or nullptr.
    template <class T>
    T* LoadAsset(std::string_view assetPath);

    /// Loads (or finds in the cache) the asset of a kind at an asset path; errors collect its problems.
    Object* LoadAsset(std::string_view assetPath, AssetKind kind, ContentErrors& errors);
    /// Loads a scene file's content; nullptr (with errors) when it fails.
    const TemplateData* LoadScene(std::string_view scenePath, ContentErrors& errors);
    /// Lets go of an asset that code held; UnloadUnusedAssets may then free it.
    void Release(const Object* asset);
    /// Frees every asset nothing uses (see the header comment); returns how many were freed.
    int UnloadUnusedAssets();

    /// Whether an asset file of a kind exists at an asset path.
    bool Exists(std::string_view assetPath, AssetKind kind) const;
    /// Asset paths of every file of a kind, sorted.
    std::vector<std::string> AssetPaths(AssetKind kind) const;
    /// Number of assets loaded now (tests, the validator).
    int loadedCount() const;

    // ISceneSource
    bool SceneExists(std::string_view path) const override;
    bool PopulateScene(Scene scene, std::string_view path, std::string& error) override;

    /// Loads a nested template while another template is being read; detects templates that contain
    /// themselves.
    const Prefab* LoadNestedTemplate(std::string_view assetPath, ContentErrors& errors, std::string& reason);

private:
    struct Entry;
    std::vector<Object*> LoadAllResources(std::string_view resourcePath);
    Entry* FindEntry(std::string_view assetPath, AssetKind kind) const;
    bool LoadEntry(Entry& entry, ContentErrors& errors);
    bool LoadTemplateEntry(Entry& entry, ContentErrors& errors);
    bool LoadConfigurationEntry(Entry& entry, ContentErrors& errors);
    bool LoadSceneEntry(Entry& entry, ContentErrors& errors);
    /// Indexes every asset file below the open root; an unreadable folder is an error and is skipped.
    void IndexFiles(ContentErrors& errors);
    void ReadBuildList(ContentErrors& errors);
    void Hold(const Object* asset);
    static void Report(const ContentErrors& errors);

    std::string _root;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::string> _loading;  // asset paths of templates being read, outermost first
};

}  // namespace Engine

#include "engine/content/FieldTraits.h"
#include "engine/content/Prefab.h"

template <class T>
T* Engine::AssetDatabase::LoadAsset(std::string_view assetPath) {
    ContentErrors errors;
    constexpr AssetKind kind = std::is_same_v<T, Prefab> ? AssetKind::Template : AssetKind::Configuration;
    Object* asset = LoadAsset(assetPath, kind, errors);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed)
        errors.push_back({std::string(assetPath), "", "the asset is not a " + FieldDetail::NameOfType<T>()});
    Report(errors);
    if (typed) Hold(typed);
    return typed;
}
