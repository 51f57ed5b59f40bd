// Configuration assets, resource lookups across resource roots, caching and
// unloading, scenes through SceneManager, and the singleton component bases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/GlobalSingleton.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneSingleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using namespace ContentTest;
using Engine::GameObject;
using Engine::Prefab;
using Engine::Resources;
using Engine::SceneManager;

// Most of these tests compare loaded assets, scenes and components with values written in the
// valid fixture folder, so a changed fixture file needs the matching change here. ContentFixture
// opens that folder in the global database before each test and closes it afterwards, which gives
// each test its own loads. Scene changes asked for through SceneManager are checked after
// runtime.Step(). The AssetWalkTest cases at the end don't use the fixture folder: they write
// small template trees to a temporary folder and check which files Open() indexes.
class AssetDatabaseTest : public ContentFixture {};

TEST_F(AssetDatabaseTest, ConfigurationAssetLoadsFieldsAndWakesOnce) {
    Settings* s = assets().LoadAsset<Settings>("Resources/Settings");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "Settings");
    EXPECT_TRUE(s->awoken);
    EXPECT_EQ(s->capacity, 25);
    EXPECT_EQ(s->flavour, Flavour::Acacia);
    EXPECT_FLOAT_EQ(s->prices.at(Flavour::Heather), 3.0f);
    EXPECT_EQ(s->limits.at("bees"), 12);
    ASSERT_EQ(s->stages.size(), 2u);
    EXPECT_EQ(s->stages[1].bees, 8);
    EXPECT_FLOAT_EQ(s->stages[1].duration, 1.0f);
    // A scene field holds a path and not a loaded scene, so only the text is compared.
    EXPECT_EQ(s->nextScene.path, "Scenes/Main");
    EXPECT_EQ(s->seed, 7);
    ASSERT_TRUE(s->beePrefab);
    EXPECT_EQ(s->beePrefab->assetPath(), "Prefabs/Bee");
    // Two assets that reference each other load once each and point at each other.
    ASSERT_TRUE(s->fallback);
    EXPECT_EQ(s->fallback->fallback.get(), s);
    // The second load must return the same pointer: the database hands out its cached asset and
    // not a new copy.
    EXPECT_EQ(assets().LoadAsset<Settings>("Resources/Settings"), s);
}

TEST_F(AssetDatabaseTest, ResourceLookupsSeeEveryResourceRoot) {
    std::vector<Settings*> all = Resources::LoadAll<Settings>("Settings");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->capacity, 99);  // Extra/Resources sorts before Resources
    EXPECT_EQ(all[1]->capacity, 25);
    EXPECT_EQ(Resources::LoadAll<Settings>("Sub").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<Settings>("").size(), 3u);
    // The type filters as well as the path: both assets found under this name above are Settings,
    // so asking for templates finds none.
    EXPECT_EQ(Resources::LoadAll<Prefab>("Settings").size(), 0u);
    EXPECT_NE(Resources::Load<Prefab>("Menu"), nullptr);
    EXPECT_EQ(Resources::Load<Prefab>("Prefabs/Bee"), nullptr);  // not below a Resources folder
    // Names match as whole path parts, so the beginning of a file name finds nothing.
    EXPECT_EQ(Resources::LoadAll<Settings>("Sett").size(), 0u);
}

TEST_F(AssetDatabaseTest, UnloadUnusedKeepsHeldAndReferencedAssets) {
    Settings* held = assets().LoadAsset<Settings>("Resources/Settings");  // references Bee and Other
    Engine::Ref<Prefab> hive = assets().LoadAsset<Prefab>("Prefabs/Hive");
    GameObject* instance = Engine::Instantiate(*hive);
    // LoadAsset leaves an asset held until Release. The Ref doesn't count as a hold, which is why
    // it reads as empty once the template is unloaded.
    assets().Release(hive.get());
    int before = assets().loadedCount();
    // Four assets are loaded here: Hive, Settings, Other and Bee. Settings is held and keeps Other
    // and Bee through its fields, so one goes and three stay.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);  // only the hive template itself
    EXPECT_FALSE(hive);
    EXPECT_EQ(assets().loadedCount(), before - 1);
    EXPECT_TRUE(held->beePrefab);
    EXPECT_TRUE(instance->GetComponent<Everything>()->settings);

    // The instance refers to Settings too, so both it and the hold must be gone before the
    // remaining three assets can be unloaded.
    Engine::Object::DestroyImmediate(instance);
    assets().Release(held);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3);  // Settings, its Other and the Bee template
    EXPECT_EQ(assets().loadedCount(), 0);
    EXPECT_NE(assets().LoadAsset<Settings>("Resources/Settings"), nullptr);  // loads again on demand
}

TEST_F(AssetDatabaseTest, BuildListAndScenesComeFromContent) {
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(1), "Scenes/Level");
    ASSERT_TRUE(SceneManager::LoadScene(0));
    runtime.Step();
    Engine::Scene main = SceneManager::GetSceneByPath("Scenes/Main");
    ASSERT_TRUE(main.IsValid());
    EXPECT_EQ(main.rootCount(), 3);
    Everything* watcher = GameObject::Find("Watcher")->GetComponent<Everything>();
    EXPECT_EQ(watcher->target.get(), GameObject::Find("Camera"));
    ASSERT_TRUE(watcher->counter);
    EXPECT_EQ(watcher->counter->count, 10);

    bool completed = false;
    auto load = SceneManager::LoadSceneAsync("Scenes/Level", Engine::LoadSceneMode::Additive);
    load->AddCompletedHandler([&](Engine::AsyncOperation& op) { completed = op.succeeded(); });
    // The handler must not run inside the LoadSceneAsync call; the load completes during the next
    // Step().
    EXPECT_FALSE(completed);
    runtime.Step();
    EXPECT_TRUE(completed);
    Engine::Scene level = SceneManager::GetSceneByPath("Scenes/Level");
    ASSERT_TRUE(level.IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    // The Scene value is a handle: it turns invalid once its scene is unloaded, while the handle
    // to the other scene stays valid.
    SceneManager::UnloadSceneAsync(level);
    runtime.Step();
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);
    EXPECT_TRUE(main.IsValid());
}

// Each class passes itself to its base, so Instance() returns the right type without a cast.
class Host : public Engine::GlobalSingleton<Host> {};
class LocalHost : public Engine::SceneSingleton<LocalHost> {};

TEST_F(AssetDatabaseTest, SingletonBasesCreateOnDemandAndFollowTheirScope) {
    SceneManager::LoadScene("Scenes/Level");
    runtime.Step();
    Host* host = Host::Instance();
    LocalHost* local = LocalHost::Instance();
    ASSERT_NE(host, nullptr);
    // The first call created the component, and later calls must return that one.
    EXPECT_EQ(Host::Instance(), host);
    EXPECT_EQ(host->gameObject().scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(local->gameObject().scene(), SceneManager::GetSceneByPath("Scenes/Level"));

    Engine::CaptureLogSink log;
    // A second Host added by hand loses to the existing one: after the Step its whole object is
    // gone, and a warning is logged.
    GameObject::Create("Second")->AddComponent<Host>();
    runtime.Step();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "was removed"));

    SceneManager::LoadScene("Scenes/Main");
    runtime.Step();
    EXPECT_EQ(Host::Instance(), host);
    // HasInstance() only asks. Calling Instance() first would create a new LocalHost and hide that
    // the old one went with its scene.
    EXPECT_FALSE(LocalHost::HasInstance());
    LocalHost* fresh = LocalHost::Instance();
    EXPECT_EQ(fresh->gameObject().scene(), SceneManager::GetSceneByPath("Scenes/Main"));
    // Loading a scene doesn't remove the host, so the test destroys its object itself.
    Engine::Object::DestroyImmediate(&host->gameObject());
}

// A fresh folder of one-object templates; the walk is checked as a user that can't read what is locked
// (root reads every folder, so a root test acts as nobody while the folder is opened).
class AssetWalkTest : public ::testing::Test {
protected:
    // Clears what an earlier process with the same id may have left. The folder itself is first
    // created by Write().
    void SetUp() override {
        RegisterTestTypes();
        std::filesystem::remove_all(root);
    }
    // The database is closed before its files are deleted.
    void TearDown() override {
        Engine::AssetDatabase::Global().Close();
        std::filesystem::remove_all(root);
    }
    // Takes a path relative to the root, with its full extension, and creates the folders above
    // it.
    void Write(const std::string& file) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << R"({ "name": "Thing" })";
    }
    // Returns the errors and not the result of Open(). Only the effective user and group change,
    // and just around Open(), so the test writes, locks and deletes its files with its own rights.
    Engine::ContentErrors OpenAsAnotherUser() {
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            EXPECT_EQ(::setegid(65534) | ::seteuid(65534), 0);
        }
        Engine::ContentErrors errors;
        Engine::AssetDatabase::Global().Open(root.string(), &errors);
        if (asRoot) static_cast<void>(::seteuid(0) | ::setegid(0));
        return errors;
    }
    // One folder per test process: CTest runs the fixture's tests side by side.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("honey_asset_walk_" + std::to_string(::getpid()));
    Engine::Runtime runtime;
};

TEST_F(AssetWalkTest, AnUnreadableFolderIsNamedAndEveryOtherFolderIsIndexed) {
    // Zeta and its subfolder check that the walk goes on past the locked folder and still goes
    // down into the others.
    for (const char* file :
         {"Prefabs/A.prefab.json", "Locked/B.prefab.json", "Zeta/C.prefab.json", "Zeta/Deeper/D.prefab.json"})
        Write(file);
    std::filesystem::permissions(root / "Locked", std::filesystem::perms::none);
    const Engine::ContentErrors errors = OpenAsAnotherUser();
    // Permissions come back before the first ASSERT, which may leave the test early; otherwise
    // TearDown() might not be able to delete the folder.
    std::filesystem::permissions(root / "Locked", std::filesystem::perms::owner_all);
    ASSERT_EQ(errors.size(), 1u) << Engine::JoinErrors(errors);
    EXPECT_EQ(errors[0].file, "Locked");
    EXPECT_EQ(errors[0].reason, "the folder can't be read and is skipped: Permission denied");
    const Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    for (const char* path : {"Prefabs/A", "Zeta/C", "Zeta/Deeper/D"})
        EXPECT_TRUE(assets.Exists(path, Engine::AssetKind::Template)) << path;
}

TEST_F(AssetWalkTest, ALinkedAssetInsideTheRootIsIndexedUnderItsOwnName) {
    Write("Prefabs/Real.prefab.json");
    // A relative link target is resolved from the folder that holds the link, so it is written
    // without Prefabs/.
    std::filesystem::create_symlink("Real.prefab.json", root / "Prefabs/Alias.prefab.json");
    Engine::ContentErrors errors;
    ASSERT_TRUE(Engine::AssetDatabase::Global().Open(root.string(), &errors)) << Engine::JoinErrors(errors);
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    EXPECT_TRUE(assets.Exists("Prefabs/Real", Engine::AssetKind::Template));
    EXPECT_TRUE(assets.Exists("Prefabs/Alias", Engine::AssetKind::Template));
    // Loading goes further than Exists(): the file has to be read through the link.
    EXPECT_NE(assets.LoadAsset<Prefab>("Prefabs/Alias"), nullptr);
}

}  // namespace
