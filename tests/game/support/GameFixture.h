#pragma once
// Shared set-up of the game's tests: a headless runtime at 50 frames per second, a private prefs file,
// the bus config, the level locator with a fake loader and database and the progression manager
// booted, captured log lines, an event log, and a screen canvas whose buttons are clicked through
// injected pointer input.
//
//   class CoinTest : public GameTest::GameFixture {};
//   TEST_F(CoinTest, Pays) { SetCoins(10); ... Click(AddButton(screen, "Buy", {100, 100})); ... }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "framework/modules/Module.h"
#include "tests/game/support/EventLog.h"
#include "tests/game/support/FakeLevelServices.h"

namespace GameTest {

class GameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 0.02f;

    void SetUp() override;
    void TearDown() override;

    /// Ends the runtime as a quit does (flushing the prefs), then reopens the prefs file and starts a new
    /// runtime with a new screen canvas; the modules stay booted.
    void Restart();
    /// Steps whole frames covering seconds of game time.
    void StepSeconds(float seconds) { runtime->StepSeconds(seconds); }
    /// One frame.
    void Step() { runtime->Step(); }
    /// A press and release of pointer 1 at point, one frame each.
    void Tap(Engine::Vector2 point);
    /// A tap at the centre of button.
    void Click(const Engine::Button& button);
    /// A button with an image, centred at center (canvas units) below parent, 100 x 100.
    static Engine::Button* AddButton(Engine::Transform& parent, const char* name, Engine::Vector2 center);
    /// A text label below parent.
    static Engine::TextLabel* AddLabel(Engine::Transform& parent, const char* name);

    /// Writes the stored coin balance.
    static void SetCoins(int coins);
    /// The stored coin balance.
    static int Coins();

    std::string prefsPath;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Canvas* screen = nullptr;  ///< a screen-space canvas at scale 1
    FakeLevelLoader* loader = nullptr;
    Engine::CaptureLogSink log;
    EventLog events;

private:
    void StartRuntime();
    std::vector<std::unique_ptr<Brisklet::Tavoro::Common::ModuleManagement::Module>> _modules;
};

}  // namespace GameTest
