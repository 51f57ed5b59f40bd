// The autoplay bot in the real headless game over the real content: once a level is under way it
// looks at the scene and steers frame after frame without touching the heap (the soak plays
// hundreds of levels with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/Constants.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/player/Player.h"
#include "tests/support/CountingAllocator.h"

namespace HoneyVac {
namespace {

using Keys = Brisklet::Tavoro::Common::Core::Constants::PrefsKeys;

TEST(AutoplayBotInGame, PlaysTheSwarmLevelWithoutAllocating) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "honeyvac_bot_in_game";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("HONEY_DATA_DIR", folder.c_str(), 1);
    AppSettings settings;
    settings.headless = true;
    settings.prefsPath = (folder / "prefs.json").string();
    // Levels 1 to 5 won before: level 6 has the stairs and a swarm of bees.
    Engine::Preferences::SetFilePath(settings.prefsPath);
    Engine::Preferences::SetInt(Keys::LastSuccessfulLevelIndex, 4);
    Engine::Preferences::SetInt(Keys::LastSuccessfulVirtualLevelIndex, 4);
    ASSERT_TRUE(Engine::Preferences::Save());
    Engine::Runtime runtime(HeadlessGame::RuntimeSettingsFor(settings, true));
    ASSERT_TRUE(HeadlessGame::Boot(settings, runtime, false));
    const float frameTime = HeadlessGame::FrameTime();
    Brisklet::Game::Autoplay::AutoplayBot bot;

    // Through the splash and the main screen, and half a minute into the level: by then the bot's
    // lists have held the most bees the level brings at once.
    const int framesPerSecond = static_cast<int>(1.0f / frameTime + 0.5f);
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
        bot.Drive();
        runtime.Step(frameTime);
    }
    const auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
    ASSERT_NE(player, nullptr) << "the level is not playing";
    Engine::Vector3 last = player->transform().position();
    float walked = 0.0f;

    size_t allocations = 0;
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
        {
            HoneyTest::AllocationCounter counter;
            bot.Drive();
            allocations += counter.count();
        }
        runtime.Step(frameTime);
        ASSERT_EQ(Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>(), player)
            << "the level ended while measuring";
        walked += (player->transform().position() - last).Magnitude();
        last = player->transform().position();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(walked, 10.0f) << "the bot steered the character around the level";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace HoneyVac
