// The real game, headless, played by the autoplay bot over the real content: a fresh start through
// the splash to the first win and the next level, a second process over the same prefs file, a
// loss and its retry, and the SDK's analytics lines of a real run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "App.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/Constants.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/ListenerSwitch.h"
#include "game/events/WinStateEvent.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/DieCanvas.h"
#include "tests/apps/GameProcess.h"

namespace HoneyVac {
namespace {

using Brisklet::Game::ListenerSwitch;
using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;
using Keys = Brisklet::Tavoro::Common::Core::Constants::PrefsKeys;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh data folder with its prefs file, used through HONEY_DATA_DIR by the SDK's adapters.
class GameEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("honeyvac_e2e_" + std::string(test->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("HONEY_DATA_DIR", folder.c_str(), 1);
        prefs = folder / "prefs.json";
    }

    AppSettings Headless(int levels) const {
        AppSettings settings;
        settings.headless = true;
        settings.levels = levels;
        settings.prefsPath = prefs.string();
        return settings;
    }

    /// Runs the built game in its own process over this test's data folder; stdout and stderr.
    std::string RunProcess(const std::string& args) const {
        const GameProcessResult run =
            RunGame(args + " --prefs " + prefs.string(),
                    "env -u DISPLAY -u WAYLAND_DISPLAY HONEY_DATA_DIR=" + folder.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }

    std::filesystem::path folder;
    std::filesystem::path prefs;
};

// What the game announced while it ran, with the coin balance at each moment.
struct Probe {
    struct Load {
        int levelIndex;
        int virtualIndex;
        bool isReload;
        int coins;
        int lastWonLevel;  // the stored last won level index at the load, -1 without one
    };
    std::vector<Load> loads;
    std::vector<int> coinsAtWin;
    std::vector<float> deathTimes;
    float dieScreenShownAt = -1.0f;
    bool listening = false;

    Probe() = default;
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    // The buses are static and outlive the run: a listener left behind would call this dead probe
    // from the next run in the same process.
    ~Probe() {
        if (listening && Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::TryGetInstance())
            Listen(false);
    }

    void Listen(bool add) {
        ListenerSwitch::Toggle<LevelLoadCompletedEvent, &Probe::OnLoad>(this, add);
        ListenerSwitch::Toggle<Brisklet::Game::WinStateEvent, &Probe::OnWin>(this, add);
        ListenerSwitch::Toggle<Brisklet::Game::DieStateEvent, &Probe::OnDie>(this, add);
    }

    /// Called after every frame: listens once the game's buses exist, and watches the die screen.
    void AfterFrame() {
        if (!listening) {
            Listen(true);
            listening = true;
        }
        const auto* die = Brisklet::Tavoro::Common::Menu<Brisklet::Game::DieCanvas>::Instance();
        if (dieScreenShownAt < 0.0f && die && die->gameObject().activeInHierarchy())
            dieScreenShownAt = Engine::Time::time();
    }
    void OnLoad(Engine::Object*, const LevelLoadCompletedEvent& e) {
        loads.push_back({e.CurrentLevelIndexAfterLoad(), e.VirtualLevelIndexAfterLoad(), e.IsReload(),
                         Brisklet::Game::PrefsEntries::Coin.Value(),
                         Engine::Preferences::GetInt(Keys::LastSuccessfulLevelIndex, -1)});
    }
    void OnWin(Engine::Object*, const Brisklet::Game::WinStateEvent&) {
        coinsAtWin.push_back(Brisklet::Game::PrefsEntries::Coin.Value());
    }
    void OnDie(Engine::Object*, const Brisklet::Game::DieStateEvent&) {
        deathTimes.push_back(Engine::Time::time());
    }
};

TEST_F(GameEndToEnd, AFreshStartWinsLevelOneAndTheNextLevelOpensWithNoCoins) {
    Probe probe;
    AppSettings settings = Headless(2);
    settings.afterFrame = [&probe] { probe.AfterFrame(); };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(exitCode, 0) << out << err;

    EXPECT_NE(err.find("Will load scene at Scenes/Game"), std::string::npos) << "the splash hands over\n"
                                                                             << err;
    EXPECT_NE(out.find("level 1: won in "), std::string::npos) << out;
    EXPECT_NE(out.find("level 2: "), std::string::npos) << out;
    ASSERT_GE(probe.loads.size(), 2u);
    EXPECT_EQ(probe.loads[0].levelIndex, 0);
    EXPECT_EQ(probe.loads[1].levelIndex, 1);
    EXPECT_FALSE(probe.loads[1].isReload);
    EXPECT_EQ(probe.loads[1].coins, 0) << "the next-level button zeroes the balance";
    ASSERT_FALSE(probe.coinsAtWin.empty());
    EXPECT_GT(probe.coinsAtWin[0], 0) << "the bot sold honey on its way to the win";

    EXPECT_EQ(probe.loads[1].lastWonLevel, 0) << "the win of level 0 is stored before level 2 loads";
    EXPECT_NE(ReadFile(prefs).find(std::string(Keys::LastSuccessfulLevelIndex)), std::string::npos)
        << ReadFile(prefs);

    const std::string analytics = ReadFile(folder / "analytics.jsonl");
    EXPECT_NE(analytics.find(R"("progression":"level_001","status":"start")"), std::string::npos)
        << analytics;
    EXPECT_NE(analytics.find(R"("progression":"level_001","status":"complete")"), std::string::npos)
        << analytics;
}

TEST_F(GameEndToEnd, ASecondProcessOverTheSamePrefsStartsAtLevelTwo) {
    const std::string first = RunProcess("--headless --levels 1");
    ASSERT_NE(first.find("level 1: won"), std::string::npos) << first;
    const std::string second = RunProcess("--headless --levels 1");
    const auto loading = second.find("Loading Level");
    ASSERT_NE(loading, std::string::npos) << second;
    EXPECT_EQ(second.compare(loading, 14, "Loading Level2"), 0) << second;
    EXPECT_NE(second.find("level 2: "), std::string::npos) << second;
}

TEST_F(GameEndToEnd, ABotThatStandsStillIsStungToDeathAndTryAgainReplaysTheLevelWithItsCoins) {
    // Start at the swarm level with 30 coins: bees come every few seconds there.
    Engine::Preferences::SetFilePath(prefs.string());
    Engine::Preferences::SetInt(Keys::LastSuccessfulLevelIndex, 4);
    Engine::Preferences::SetInt(Keys::LastSuccessfulVirtualLevelIndex, 4);
    Engine::Preferences::SetInt("Coin", 30);
    ASSERT_TRUE(Engine::Preferences::Save());

    Probe probe;
    AppSettings settings = Headless(1);
    settings.botIdlesInPlay = true;
    settings.afterFrame = [&probe] {
        probe.AfterFrame();
        // Keep going past the loss until the retried level has loaded.
        if (!probe.loads.empty() && probe.loads.back().isReload) Engine::Application::Quit();
    };
    settings.levels = 2;
    std::vector<LevelOutcome> outcomes;
    settings.onLevelEnd = [&outcomes](const LevelOutcome& outcome) { outcomes.push_back(outcome); };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;

    EXPECT_NE(out.find("level 6: lost in "), std::string::npos) << out;
    ASSERT_EQ(outcomes.size(), 1u) << out;
    EXPECT_EQ(outcomes[0].level, 6);
    EXPECT_FALSE(outcomes[0].won);
    EXPECT_GE(outcomes[0].stings, 1) << "the bees that emptied the health bar are counted";
    EXPECT_EQ(outcomes[0].coins, 30);
    ASSERT_EQ(probe.deathTimes.size(), 1u) << out;
    ASSERT_GE(probe.dieScreenShownAt, 0.0f);
    EXPECT_NEAR(probe.dieScreenShownAt - probe.deathTimes[0], 3.0f, 0.1f) << "the die screen waits 3 s";
    ASSERT_EQ(probe.loads.size(), 2u);
    EXPECT_EQ(probe.loads[0].levelIndex, 5);
    EXPECT_EQ(probe.loads[1].levelIndex, 5);
    EXPECT_TRUE(probe.loads[1].isReload);
    EXPECT_EQ(probe.loads[1].coins, 30) << "try again keeps the balance";
}

TEST_F(GameEndToEnd, WinningTheLastLevelSwitchesTheLoaderToRandomOrder) {
    // Levels 1 to 5 won before: the bot plays level 6 until it wins it.
    Engine::Preferences::SetFilePath(prefs.string());
    Engine::Preferences::SetInt(Keys::LastSuccessfulLevelIndex, 4);
    Engine::Preferences::SetInt(Keys::LastSuccessfulVirtualLevelIndex, 4);
    ASSERT_TRUE(Engine::Preferences::Save());

    Probe probe;
    AppSettings settings = Headless(8);
    settings.afterFrame = [&probe] {
        probe.AfterFrame();
        if (!probe.coinsAtWin.empty() && probe.loads.size() >= 2 && !probe.loads.back().isReload)
            Engine::Application::Quit();
    };
    ::testing::internal::CaptureStdout();
    const int exitCode = App(settings).Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0) << out;

    EXPECT_NE(out.find("level 6: won"), std::string::npos) << out;
    ASSERT_GE(probe.loads.size(), 2u) << out;
    EXPECT_EQ(probe.loads.front().levelIndex, 5);
    const Probe::Load& after = probe.loads.back();
    EXPECT_EQ(after.virtualIndex, 6) << "the count of levels played on goes past the database";
    EXPECT_GE(after.levelIndex, 0);
    EXPECT_LT(after.levelIndex, 6);
    Engine::Preferences::SetFilePath(prefs.string());
    EXPECT_TRUE(Engine::Preferences::HasKey(Keys::DidCompleteAtLeastOnce)) << ReadFile(prefs);
}

}  // namespace
}  // namespace HoneyVac
