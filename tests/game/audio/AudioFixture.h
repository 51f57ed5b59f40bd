#pragma once
// The game's audio booted without a device on a fresh prefs file, with a configured event bus and
// a headless runtime; the test renders the mixer itself, block by block.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/audio/GameAudio.h"
#include "tests/engine/audio/AudioSignal.h"
#include "tests/framework/events/BusFixture.h"

namespace AudioTest {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per test: CTest runs the cases of this program side by side.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _prefsPath =
            (std::filesystem::temp_directory_path() / ("honey_game_audio_" + name + ".json")).string();
        std::filesystem::remove(_prefsPath);
        Engine::Preferences::SetFilePath(_prefsPath);
        Engine::Preferences::DeleteAll();
    }
    void TearDown() override {
        Brisklet::Game::GameAudio::Shutdown();
        Engine::Preferences::DeleteAll();
        Engine::Preferences::Save();
        std::filesystem::remove(_prefsPath);
    }

    static Brisklet::Game::GameAudio& Boot() {
        return Brisklet::Game::GameAudio::Boot({.openDevice = false});
    }
    /// Renders blocks stereo blocks of mixer output and returns the left channel.
    static std::vector<float> Render(Engine::AudioMixer& mixer, int blocks) {
        return RenderLeftFrames(mixer, blocks * Block);
    }
    static float Peak(std::span<const float> s) { return AudioTest::Peak(s); }

    std::string _prefsPath;
    HoneyTest::ConfiguredBus bus;
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
};

}  // namespace AudioTest
