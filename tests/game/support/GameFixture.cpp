/*
 * Gives each test a fresh engine runtime, its own preferences file and a booted set of framework
 * modules, and takes them down again in a fixed order. SetUp points the preferences at the file
 * before it starts the runtime and boots the modules last. The modules belong to the fixture
 * rather than to the runtime, which is why Restart can replace the runtime and keep them. Input
 * helpers feed a pointer change and then step a frame, so their effects have happened when they
 * return.
 */
#include "tests/game/support/GameFixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/DataAsset.h"
#include "engine/core/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/ProgressionManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "game/prefs/PrefsEntries.h"

namespace GameTest {

using Brisklet::Game::PrefsEntries;
using Brisklet::Tavoro::Common::EventBus::EventBusConfigModule;
using Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry;

void GameFixture::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep test processes running side by side from sharing a
    // file.
    prefsPath = (std::filesystem::temp_directory_path() /
                 ("honey_game_" + std::to_string(getpid()) + "_" + test->name() + ".json"))
                    .string();
    // A file left by an earlier run with the same process id would otherwise supply old values.
    std::filesystem::remove(prefsPath);
    Engine::Preferences::SetFilePath(prefsPath);
    StartRuntime();

    _modules.push_back(EventBusConfigModule::Create({.logEmit = false}));
    _modules.push_back(Engine::DataAsset::Create<LM::LevelServiceLocator>());
    auto fakeLoader = Engine::DataAsset::Create<FakeLevelLoader>();
    // The raw pointer is taken before the move, and _modules keeps the loader alive behind it.
    loader = fakeLoader.get();
    _modules.push_back(std::move(fakeLoader));
    _modules.push_back(Engine::DataAsset::Create<LM::ProgressionManager>());
    _modules.push_back(Engine::DataAsset::Create<FakeLevelDatabase>());
    auto registry = Engine::DataAsset::Create<ModuleRegistry>();
    // The registry gets plain pointers in the order of _modules, while ownership stays with the
    // fixture.
    for (const auto& module : _modules) registry->modules.push_back(module.get());
    registry->Bootstrap();
}

void GameFixture::TearDown() {
    // The log removes its listeners while the buses are still configured.
    events.Stop();
    runtime.reset();
    while (!_modules.empty()) _modules.pop_back();  // the bus config goes last
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
    std::filesystem::remove(prefsPath);
}

void GameFixture::StartRuntime() {
    Engine::Screen::Reset();
    runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeSettings{.frameTime = FrameTime});
    screen = Engine::GameObject::Create("Screen")->AddComponent<Engine::Canvas>();
}

void GameFixture::Restart() {
    // The old runtime must end first, since its end writes the preferences that are then read
    // back.
    runtime.reset();
    Engine::Preferences::SetFilePath(prefsPath);
    StartRuntime();
}

void GameFixture::Tap(Engine::Vector2 point) {
    Engine::Input::FeedPointerDown(1, point);
    Step();
    Engine::Input::FeedPointerUp(1, point);
    Step();
}

void GameFixture::Click(const Engine::Button& button) {
    Tap(button.GetComponent<Engine::Image>()->ScreenRect().center());
}

Engine::Button* GameFixture::AddButton(Engine::Transform& parent, const char* name, Engine::Vector2 center) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    // With both anchors at the parent's zero corner, anchoredPosition is measured from that
    // corner.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = center;
    go->AddComponent<Engine::Image>();
    return go->AddComponent<Engine::Button>();
}

Engine::TextLabel* GameFixture::AddLabel(Engine::Transform& parent, const char* name) {
    return Engine::GameObject::Create(name, &parent)->AddComponent<Engine::TextLabel>();
}

void GameFixture::SetCoins(int coins) {
    PrefsEntries::Coin.SetValue(coins);
}

int GameFixture::Coins() {
    return PrefsEntries::Coin.Value();
}

}  // namespace GameTest
