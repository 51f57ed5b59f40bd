#pragma once
// Plays sound buffers on a fixed pool of voices and mixes them, bus by bus, into an interleaved
// float stream. The game thread starts and stops voices and sets bus gains; the audio thread
// calls Render. They meet only through a lock-free command queue and atomics, so Render never
// blocks and neither side allocates.
//
//   Engine::AudioMixer mixer;                                  // 48 kHz, 16 voices
//   auto hum = mixer.Play(humLoop, {.bus = Engine::AudioBus::Effects, .loop = true});
//   mixer.SetBusMuted(Engine::AudioBus::Music, true);
//   mixer.Stop(hum);                                           // fades out over a few ms
//   mixer.Render(stream, 2);                                   // on the audio thread
//
// Rules:
//  - Game-thread calls (Play, Stop, StopBus, Set...) come from one thread; Render from one other
//    thread (or the same one, as tests do). Commands take effect at the start of the next Render.
//  - A gain or mute change ramps linearly over one Render call, so it does not click; after
//    that call the bus plays at exactly its new gain (a muted bus adds exactly zero). The first
//    Render starts at the gains set before it, without a ramp.
//  - A muted bus keeps time: its voices go on playing silently and are heard again on unmute.
//  - When every voice is busy, a new sound takes the voice closest to its end (a one-shot or a
//    stopping voice); if every voice is a playing loop, the new sound is dropped.
//  - The output is the sum of the voices times their gains through a PeakLimiter (settings
//    limiter): quiet mixes pass unchanged, a loud burst is turned down instead of clipping.
//  - A buffer must stay alive while a voice plays it: stop its voices (or close the device)
//    before destroying it.
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/audio/AudioBus.h"
#include "engine/audio/PeakLimiter.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SpscQueue.h"

namespace Engine {

/// How an AudioMixer is made.
struct AudioMixerSettings {
    int sampleRate = 48000;         ///< samples per second of the buffers it plays and of its output
    int voices = 16;                ///< voices playing at once, 1..AudioMixer::MaxVoices
    float stopFade = 0.015f;        ///< seconds over which a stopped voice fades out
    PeakLimiterSettings limiter{};  ///< the ceiling and release of the output limiter
};

/// How one sound is played.
struct PlayOptions {
    AudioBus bus = AudioBus::Effects;  ///< the bus it plays on
    float gain = 1.0f;                 ///< its own gain, on top of the bus's
    bool loop = false;                 ///< starts again from the beginning until stopped
};

class AudioMixer {
public:
    /// Identifies one played sound; NoVoice is never a playing sound.
    using VoiceId = uint32_t;
    /// The id of no sound (what Play returns when it plays nothing).
    static constexpr VoiceId NoVoice = 0;
    /// Upper bound of AudioMixerSettings::voices.
    static constexpr int MaxVoices = 32;

    /// A silent mixer with every bus at gain 1, unmuted.
    explicit AudioMixer(const AudioMixerSettings& settings = {});

    /// Samples per second of its output and of the buffers it accepts.
    int sampleRate() const { return _sampleRate; }

    /// Starts sound; NoVoice when the sound is empty, at another sample rate (an error line) or
    /// the command queue is full. Game thread.
    VoiceId Play(const SoundBuffer& sound, const PlayOptions& options = {});
    /// Fades out the voice of id; nothing when it has already ended. Game thread.
    void Stop(VoiceId id);
    /// Sets the own gain of the voice of id, ramped over one Render call; nothing when it has
    /// ended. Game thread.
    void SetVoiceGain(VoiceId id, float gain);
    /// Fades out every voice on bus. Game thread.
    void StopBus(AudioBus bus);
    /// Sets a bus's gain (0..1 and above). Any thread.
    void SetBusGain(AudioBus bus, float gain);
    /// A bus's gain as last set.
    float busGain(AudioBus bus) const;
    /// Mutes or unmutes a bus. Any thread.
    void SetBusMuted(AudioBus bus, bool muted);
    /// Whether a bus is muted.
    bool busMuted(AudioBus bus) const;
    /// Sets the gain applied to every bus. Any thread.
    void SetMasterGain(float gain);

    /// Voices that were playing at the end of the latest Render.
    int playingVoices() const { return _playing.load(std::memory_order_relaxed); }
    /// Commands lost because the queue was full (no Render ran for a long time).
    uint32_t droppedCommands() const { return _dropped.load(std::memory_order_relaxed); }

    /// Mixes every voice into out, interleaved with channels channels (a mono sound goes to every
    /// channel); out.size() / channels frames. Audio thread; allocates nothing and never blocks.
    void Render(std::span<float> out, int channels);

private:
    struct Command {
        enum class Kind : uint8_t { Play, Stop, StopBus, Gain } kind = Kind::Play;
        VoiceId id = NoVoice;
        const float* samples = nullptr;
        uint32_t length = 0;
        float gain = 1.0f;
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
    };
    struct Voice {
        VoiceId id = NoVoice;  // NoVoice: free
        const float* samples = nullptr;
        uint32_t length = 0;
        uint32_t position = 0;
        float gain = 1.0f;
        float targetGain = 1.0f;  // gain reached at the end of the next Render
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
        int fadeLeft = -1;  // samples left of the stop fade; -1 while not stopping
    };

    void Push(const Command& command);
    void Apply(const Command& command);
    Voice* FreeVoice();
    void Fade(Voice& voice) const;
    void MixVoice(Voice& voice, std::span<float> out, int channels, int frames, float from, float step) const;
    float TargetGain(int bus) const;

    int _sampleRate;
    int _voiceCount;
    int _fadeLength;
    VoiceId _nextId = 1;  // game thread only
    SpscQueue<Command, 256> _commands;
    std::array<std::atomic<float>, AudioBusCount> _busGain;
    std::array<std::atomic<bool>, AudioBusCount> _busMuted;
    std::atomic<float> _masterGain{1.0f};
    std::atomic<int> _playing{0};
    std::atomic<uint32_t> _dropped{0};
    // Audio thread only.
    std::array<Voice, MaxVoices> _voices{};
    std::array<float, AudioBusCount> _busCurrent{};
    PeakLimiter _limiter;
    bool _rendered = false;  // the first Render starts at the gains set, without a ramp
};

}  // namespace Engine
