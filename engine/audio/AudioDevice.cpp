/*
 * Connects an SDL output device to an AudioMixer. Open prepares the format, hands SDL the Pull
 * callback with this object as its user pointer and then unpauses the device; from there SDL's
 * audio thread calls Pull, which has the mixer Render into SDL's stream. A non-zero _device marks
 * the open state, and Close relies on it to know whether there is anything to undo. Without
 * HONEY_AUDIO_SDL, Open only logs and returns false.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#if HONEY_AUDIO_SDL
#include <SDL2/SDL.h>
#endif

namespace Engine {

AudioDevice::~AudioDevice() {
    Close();
}

// SDL gives the length in bytes: 1024 stereo frames arrive as 8192 bytes and become a span of 2048
// floats.
void AudioDevice::Pull(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(user);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    self->_mixer->Render(out, self->_channels);
}

#if HONEY_AUDIO_SDL

bool AudioDevice::Open(AudioMixer& mixer, const AudioDeviceSettings& settings) {
    Close();
    // The dummy driver plays into nothing: no point running a thread for it.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::string_view(driver) == "dummy") {
        Log::Info("AudioDevice: SDL_AUDIODRIVER is dummy; the game runs without sound");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("AudioDevice: no audio driver (") + SDL_GetError() +
                     "); the game runs without sound");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(settings.channels);
    want.samples = static_cast<Uint16>(settings.bufferFrames);
    want.callback = &AudioDevice::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Both fields are set before the device exists, because Pull reads them from the audio thread.
    _mixer = &mixer;
    _channels = settings.channels;
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer's format holds.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning(std::string("AudioDevice: cannot open an output device (") + SDL_GetError() +
                     "); the game runs without sound");
        // Balances SDL_InitSubSystem here, since Close returns early while _device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _mixer = nullptr;
        return false;
    }
    _device = device;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    // SDL opens a device paused, so the callback starts only with this call.
    SDL_PauseAudioDevice(device, 0);
    Log::Info("AudioDevice: playing through " + _driver + " at " + std::to_string(want.freq) + " Hz, " +
              std::to_string(settings.channels) + " channels");
    return true;
}

void AudioDevice::Close() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
    // Cleared only once the device is closed, as Pull dereferences it.
    _mixer = nullptr;
    _driver.clear();
}

#else

bool AudioDevice::Open(AudioMixer&, const AudioDeviceSettings&) {
    Log::Info("AudioDevice: built without SDL audio; the game runs without sound");
    return false;
}

void AudioDevice::Close() {}

#endif

}  // namespace Engine
