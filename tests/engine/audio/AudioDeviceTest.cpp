#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {

// Sets an environment variable for the test and restores it after.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvOverride() {
        if (_old.empty()) {
            unsetenv(_name);
        } else {
            setenv(_name, _old.c_str(), 1);
        }
    }

private:
    const char* _name;
    std::string _old;
};

TEST(AudioDevice, WithoutARealDriverOpeningFailsQuietlyAndTheMixerStillWorks) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        EnvOverride override("SDL_AUDIODRIVER", driver);
        Engine::CaptureLogSink log;
        Engine::AudioMixer mixer;
        Engine::AudioDevice device;
        EXPECT_FALSE(device.Open(mixer));
        EXPECT_FALSE(device.isOpen());
        EXPECT_TRUE(device.driverName().empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Information) + log.Count(Engine::LogLevel::Warning), 1);
        device.Close();
        const Engine::SoundBuffer tone(mixer.sampleRate(), std::vector<float>(64, 0.5f));
        mixer.Play(tone);
        std::vector<float> out(64);
        mixer.Render(out, 1);
        EXPECT_EQ(out[0], 0.5f);
    }
}

#if HONEY_AUDIO_SDL
// SDL's disk driver writes what the device plays to a file: the whole path from the mixer through
// the audio thread to the output can be read back.
TEST(AudioDevice, PlaysTheMixerThroughTheAudioThread) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("honey_audio_disk_" + std::to_string(getpid()) + ".raw"))
            .string();
    std::filesystem::remove(file);
    EnvOverride driver("SDL_AUDIODRIVER", "disk");
    EnvOverride output("SDL_DISKAUDIOFILE", file);
    Engine::AudioMixer mixer;
    const Engine::SoundBuffer level(mixer.sampleRate(), std::vector<float>(4800, 0.25f));
    {
        Engine::AudioDevice device;
        ASSERT_TRUE(device.Open(mixer, {.channels = 2, .bufferFrames = 256}));
        EXPECT_TRUE(device.isOpen());
        EXPECT_EQ(device.driverName(), "disk");
        mixer.Play(level);
        // Wait until the file holds the whole sound and more (stdio may keep a few KB unwritten).
        const std::uintmax_t enough = 4800 * 2 * sizeof(float) + 16384;
        for (int wait = 0; wait < 1000; ++wait) {
            std::error_code error;
            if (std::filesystem::file_size(file, error) >= enough && !error) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        device.Close();
        EXPECT_FALSE(device.isOpen());
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> written;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) written.push_back(s);
    EXPECT_GT(written.size(), 4800u);
    const auto heard = std::count(written.begin(), written.end(), 0.25f);
    EXPECT_EQ(heard, 2 * 4800);  // every sample, on both channels
    std::filesystem::remove(file);
}
#endif

}  // namespace
