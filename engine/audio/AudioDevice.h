#pragma once
// The sound card: an SDL audio device whose thread pulls samples from an AudioMixer. Opening
// never fails the game: with no device (headless, CI, SDL_AUDIODRIVER=dummy, a build without
// SDL) Open logs one line and returns false, and the game plays on without sound.
//
//   Engine::AudioMixer mixer;
//   Engine::AudioDevice device;
//   device.Open(mixer);       // at boot; false: silent
//   ...
//   device.Close();           // at shutdown, before the mixer's sounds are destroyed
#include <string>

namespace Engine {

class AudioMixer;

/// How an AudioDevice is opened.
struct AudioDeviceSettings {
    int channels = 2;         ///< output channels (the mixer copies mono sounds to each)
    int bufferFrames = 1024;  ///< frames per callback: latency against the risk of gaps
};

class AudioDevice {
public:
    /// A closed device.
    AudioDevice() = default;
    /// Closes the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output at the mixer's sample rate and starts pulling from mixer;
    /// false (and an information or warning line) when there is no device to play on.
    bool Open(AudioMixer& mixer, const AudioDeviceSettings& settings = {});
    /// Stops the audio thread and closes the device; harmless when closed.
    void Close();
    /// Whether a device is open and playing.
    bool isOpen() const { return _device != 0; }
    /// The audio driver in use ("pulseaudio", "alsa", ...), empty while closed.
    const std::string& driverName() const { return _driver; }

private:
    static void Pull(void* user, unsigned char* stream, int bytes);

    unsigned _device = 0;  // the SDL device id; 0 while closed
    AudioMixer* _mixer = nullptr;
    int _channels = 2;
    std::string _driver;
};

}  // namespace Engine
