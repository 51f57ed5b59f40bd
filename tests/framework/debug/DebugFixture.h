#pragma once
// A headless runtime with the bus and a level service locator bootstrapped, a
// loader and a database that record what the menu asks of them, the UI and
// debug types registered and a fixture folder open (menu: the trigger and menu
// templates; override: a game's menu beside the framework's).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuStartup.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/modules/ModuleRegistry.h"

namespace HoneyTest {

namespace Levels = Brisklet::Tavoro::Common::LevelManagement;

/// Writes each load request as text: "next", "reload", "index 2".
class RecordingLoader : public Engine::DataAsset, public Levels::ILevelLoader {
public:
    std::vector<std::string> calls;

    Levels::LevelLoadMethodAfterCompletion LevelLoadMethodAfterCompletion() const override { return {}; }
    Levels::VirtualLevelIndexPersistence VirtualLevelIndexPersistence() const override { return {}; }
    bool IsLoading() const override { return false; }
    bool IsInRandomLevelMode() const override { return false; }
    int VirtualCurrentLevelIndex() const override { return 0; }
    int CurrentLevelIndex() const override { return 0; }
    bool HasFirstLevelOfTheSessionLoaded() const override { return true; }
    void SmartLoad() override { calls.push_back("smart"); }
    void LoadFirstLevel() override { calls.push_back("first"); }
    void ReloadCurrentLevel() override { calls.push_back("reload"); }
    void LoadNextLevel() override { calls.push_back("next"); }
    void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload) override {
        calls.push_back("index " + std::to_string(levelIndex) +
                        (isReload ? (*isReload ? " reload" : " new") : ""));
    }
};

class CountedDatabase : public Engine::DataAsset, public Levels::ILevelDatabase {
public:
    int count = 5;
    int LevelCount() const override { return count; }
};

/// 36 px from the top-left corner of the default 1080 x 1920 screen.
constexpr Engine::Vector2 NearTopLeft{30, 1900};

class DebugFixture : public ::testing::Test {
protected:
    std::unique_ptr<Brisklet::Tavoro::Common::EventBus::EventBusConfigModule> config =
        Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::Create({.logEmit = false});
    std::unique_ptr<Levels::LevelServiceLocator> locator =
        Engine::DataAsset::Create<Levels::LevelServiceLocator>();
    std::unique_ptr<RecordingLoader> loader = Engine::DataAsset::Create<RecordingLoader>();
    std::unique_ptr<CountedDatabase> database = Engine::DataAsset::Create<CountedDatabase>();
    std::unique_ptr<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry> registry =
        Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
    std::unique_ptr<Engine::Runtime> runtime;  // made last, gone first: menus announce their end on the bus

    void SetUp() override { Open(Folder()); }
    /// The fixture folder the test opens.
    virtual const char* Folder() const { return "menu"; }
    void TearDown() override {
        runtime.reset();
        Engine::AssetDatabase::Global().Close();
        Engine::Application::ResetForTests();
        Engine::Screen::Reset();
    }

    /// Registers the types, opens fixtures/<folder>, bootstraps the modules and makes the runtime.
    void Open(const char* folder) {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        Engine::RegisterUiTypes(types);
        Brisklet::Tavoro::Common::RegisterDebugTypes(types);
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) +
                                                         "/tests/framework/debug/fixtures/" + folder));
        registry->modules = {config.get(), locator.get()};
        registry->Bootstrap();
        locator->RegisterActiveLoader(loader.get());
        locator->RegisterActiveDatabase(database.get());
        Engine::Application::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeSettings{.frameTime = 0.02f});
    }

    /// A press and release of the primary pointer at a screen point: two frames.
    void Tap(Engine::Vector2 at) {
        Engine::Input::FeedPointerDown(0, at);
        runtime->Step();
        Engine::Input::FeedPointerUp(0, at);
        runtime->Step();
    }

    /// Taps count times, each tap taking gapSeconds of real time (at least the tap's own two frames).
    void Taps(int count, Engine::Vector2 at, float gapSeconds = 0.04f) {
        for (int i = 0; i < count; ++i) {
            Tap(at);
            if (gapSeconds > 0.04f) runtime->StepSeconds(gapSeconds - 0.04f);
        }
    }

    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        Engine::GameObject::FindObjectsOfType<T>(found, true);
        return found;
    }
};

}  // namespace HoneyTest
