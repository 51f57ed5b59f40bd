/*
 * Sets up and tears down a headless game around each level test, and turns the level events into
 * text lines that tests compare as a whole. SetUp registers the types, points the prefs at a file
 * named after the test, creates the runtime and opens the fixture content. Nothing is loaded until
 * Boot bootstraps the chosen modules and starts the recording. Restart takes down the content and
 * runtime and builds them again over the same prefs file, so a test must boot again afterwards.
 */
#include "tests/framework/levels/LevelFixture.h"

#include <filesystem>

#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"
#include "framework/events/EventBus.h"
#include "framework/events/EventBusTypes.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/LevelTypes.h"
#include "framework/modules/ModuleManagementTypes.h"
#include "tests/framework/levels/LevelMarker.h"

namespace LevelTest {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::Tavoro::Common::LevelManagement::LevelServiceLocator;
using Brisklet::Tavoro::Common::ModuleManagement::Module;
using Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry;

namespace {

std::string Arrow(int before, int after) {
    return std::to_string(before) + "->" + std::to_string(after);
}

/// The part both load events share: "-1->0 v-1->0", with " reload" for a reload.
template <class E>
std::string LoadValues(const E& e) {
    return Arrow(e.CurrentLevelIndexBeforeLoad(), e.CurrentLevelIndexAfterLoad()) + " v" +
           Arrow(e.VirtualLevelIndexBeforeLoad(), e.VirtualLevelIndexAfterLoad()) +
           (e.IsReload() ? " reload" : "");
}

}  // namespace

void EventRecord::OnLevelLoadStarted(Engine::Object*, const Events::LevelLoadStartedEvent& e) {
    lines.push_back("LoadStarted " + LoadValues(e));
}

void EventRecord::OnLevelLoadCompleted(Engine::Object*, const Events::LevelLoadCompletedEvent& e) {
    lines.push_back("LoadCompleted " + LoadValues(e) + " " + e.CurrentLevelNameAfterLoad());
}

// A lost level 1 with no score gives "LevelCompleted 1 v1 loss 0".
void EventRecord::OnLevelCompleted(Engine::Object*, const Events::LevelCompletedEvent& e) {
    lines.push_back("LevelCompleted " + std::to_string(e.LevelIndex()) + " v" +
                    std::to_string(e.VirtualLevelIndex()) + (e.IsSuccess() ? " win " : " loss ") +
                    std::to_string(e.Score()));
}

void LevelFixture::SetUp() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(types);
    Brisklet::Tavoro::Common::ModuleManagement::RegisterModuleManagementTypes(Engine::TypeRegistry::Global());
    Bus::RegisterEventBusTypes(types);
    Brisklet::Tavoro::Common::LevelManagement::RegisterLevelTypes(types);
    LevelMarker::RegisterType(types);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    prefsPath = (std::filesystem::temp_directory_path() /
                 ("honey_levels_" + std::string(test->test_suite_name()) + "_" + test->name() + ".json"))
                    .string();
    // A file left by an earlier run would otherwise be read as stored progress.
    std::filesystem::remove(prefsPath);
    Engine::Preferences::SetFilePath(prefsPath);
    runtime = std::make_unique<Engine::Runtime>();
    OpenContent();
}

void LevelFixture::TearDown() {
    CloseContent();
    // The runtime goes before the file is removed, because its shutdown flush could write the file
    // again.
    runtime.reset();
    Engine::Application::ResetForTests();
    Engine::Preferences::DeleteAll();
    std::filesystem::remove(prefsPath);
}

void LevelFixture::OpenContent() {
    ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/levels/fixtures"));
    registry = Engine::DataAsset::Create<ModuleRegistry>();
}

// The registry holds pointers to modules loaded from the asset database, so it is released before
// the database closes.
void LevelFixture::CloseContent() {
    events.Stop();
    registry.reset();
    assets().Close();
}

// Modules are appended to the current registry, so a second set needs a Restart first, which
// creates an empty one. Listening starts after the bootstrap because it needs the event bus
// config; events emitted during the bootstrap are not recorded.
void LevelFixture::Boot(const std::vector<std::string>& modules) {
    registry->modules.push_back(assets().LoadAsset<Module>("Modules/EventBusConfig"));
    for (const std::string& name : modules) {
        auto* module = assets().LoadAsset<Module>("Modules/" + name);
        ASSERT_NE(module, nullptr) << name;
        registry->modules.push_back(module);
    }
    registry->Bootstrap();
    events.Listen();
}

// The recorded event lines and the captured log survive a restart; a test that compares them
// afterwards clears them itself.
void LevelFixture::Restart() {
    CloseContent();
    runtime.reset();  // the shutdown flush writes what is unsaved
    Engine::Preferences::SetFilePath(prefsPath);
    runtime = std::make_unique<Engine::Runtime>();
    OpenContent();
}

// Returns 0 without stepping when no load is running, which is also the case when a load ended
// inside the request itself. Reaching maxFrames fails the test but still returns.
int LevelFixture::StepUntilLoaded(int maxFrames) {
    int frames = 0;
    while (Loader().IsLoading() && frames < maxFrames) {
        runtime->Step();
        ++frames;
    }
    EXPECT_FALSE(Loader().IsLoading()) << "the load did not end within " << maxFrames << " frames";
    return frames;
}

Brisklet::Tavoro::Common::LevelManagement::ILevelLoader& LevelFixture::Loader() {
    return *LevelServiceLocator::Instance().ActiveLoader();
}

}  // namespace LevelTest
