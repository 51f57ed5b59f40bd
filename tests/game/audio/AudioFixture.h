#pragma once
// The game's audio booted without a device on a fresh prefs file, with a configured event bus and
// a headless runtime; the test renders the mixer itself, block by block.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "game/audio/GameAudio.h"
#include "tests/framework/events/BusFixture.h"

namespace AudioTest {

constexpr int Block = 512;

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
        std::vector<float> left, block(Block * 2);
        for (int b = 0; b < blocks; ++b) {
            mixer.Render(block, 2);
            for (int i = 0; i < Block; ++i) left.push_back(block[static_cast<size_t>(i) * 2]);
        }
        return left;
    }
    static float Peak(const std::vector<float>& s) {
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    std::string _prefsPath;
    HoneyTest::ConfiguredBus bus;
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
};

}  // namespace AudioTest
