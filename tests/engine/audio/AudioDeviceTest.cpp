#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {

// Restores SDL_AUDIODRIVER when the test ends.
class DriverOverride {
public:
    explicit DriverOverride(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverOverride() {
        if (_old.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
        }
    }

private:
    std::string _old;
};

TEST(AudioDevice, WithoutARealDriverOpeningFailsQuietlyAndTheMixerStillWorks) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        DriverOverride override(driver);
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

}  // namespace
