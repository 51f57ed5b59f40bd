/*
 * Carries game-side requests over to the audio thread and mixes the result. Play, Stop and similar
 * calls pack a Command into a queue, while bus gains, mutes and the master gain go straight into
 * atomics. Render drains the queue through Apply, which edits the voice slots, then works out a
 * gain ramp per bus, adds the live voices to the output with MixVoice and runs the limiter over
 * the sum. The slots belong to the thread that calls Render, so the game side names a voice by id,
 * and a slot whose id is NoVoice is free.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

// The voice count is clamped because _voices has MaxVoices slots, and the fade lasts at least one
// frame because MixVoice divides by it. The defaults give 0.015 s * 48000 = 720 frames.
AudioMixer::AudioMixer(const AudioMixerSettings& settings)
    : _sampleRate(settings.sampleRate),
      _voiceCount(std::clamp(settings.voices, 1, MaxVoices)),
      _fadeLength(std::max(1, static_cast<int>(settings.stopFade * static_cast<float>(settings.sampleRate)))),
      _limiter(settings.limiter, settings.sampleRate) {
    for (int b = 0; b < AudioBusCount; ++b) {
        _busGain[static_cast<size_t>(b)].store(1.0f);
        _busMuted[static_cast<size_t>(b)].store(false);
    }
}

AudioMixer::VoiceId AudioMixer::Play(const SoundBuffer& sound, const PlayOptions& options) {
    if (sound.size() == 0) return NoVoice;
    if (sound.sampleRate() != _sampleRate) {
        Log::Error("AudioMixer: a sound at " + std::to_string(sound.sampleRate()) +
                   " Hz cannot play on a mixer at " + std::to_string(_sampleRate) + " Hz");
        return NoVoice;
    }
    // Voices count samples in 32 bits, so a longer buffer would lose its upper bits in the cast to
    // length.
    if (sound.size() > std::numeric_limits<uint32_t>::max()) return NoVoice;
    const VoiceId id = _nextId++;
    // When the counter wraps to 0 it skips to 1, since 0 marks a free slot.
    if (_nextId == NoVoice) _nextId = 1;
    Command command;
    command.kind = Command::Kind::Play;
    command.id = id;
    command.samples = sound.samples().data();
    command.length = static_cast<uint32_t>(sound.size());
    command.gain = options.gain;
    command.bus = options.bus;
    command.loop = options.loop;
    if (!_commands.TryPush(command)) {
        _dropped.fetch_add(1, std::memory_order_relaxed);
        return NoVoice;
    }
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    // Id 0 would match the free slots when Apply searches by id.
    if (id == NoVoice) return;
    Command command;
    command.kind = Command::Kind::Stop;
    command.id = id;
    Push(command);
}

void AudioMixer::SetVoiceGain(VoiceId id, float gain) {
    if (id == NoVoice) return;
    Command command;
    command.kind = Command::Kind::Gain;
    command.id = id;
    command.gain = std::max(0.0f, gain);
    Push(command);
}

void AudioMixer::StopBus(AudioBus bus) {
    Command command;
    command.kind = Command::Kind::StopBus;
    command.bus = bus;
    Push(command);
}

void AudioMixer::SetBusGain(AudioBus bus, float gain) {
    _busGain[static_cast<size_t>(bus)].store(std::max(0.0f, gain), std::memory_order_relaxed);
}

float AudioMixer::busGain(AudioBus bus) const {
    return _busGain[static_cast<size_t>(bus)].load(std::memory_order_relaxed);
}

void AudioMixer::SetBusMuted(AudioBus bus, bool muted) {
    _busMuted[static_cast<size_t>(bus)].store(muted, std::memory_order_relaxed);
}

bool AudioMixer::busMuted(AudioBus bus) const {
    return _busMuted[static_cast<size_t>(bus)].load(std::memory_order_relaxed);
}

void AudioMixer::SetMasterGain(float gain) {
    _masterGain.store(std::max(0.0f, gain), std::memory_order_relaxed);
}

void AudioMixer::Push(const Command& command) {
    if (!_commands.TryPush(command)) _dropped.fetch_add(1, std::memory_order_relaxed);
}

// Returns the first free slot, else the voice with the fewest samples left, which is then cut off
// without a fade. A one-shot with 300 samples left is taken before one with 5000. The result is
// null when every slot holds a loop that is not stopping.
AudioMixer::Voice* AudioMixer::FreeVoice() {
    Voice* steal = nullptr;
    uint32_t leastLeft = std::numeric_limits<uint32_t>::max();
    for (int i = 0; i < _voiceCount; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        if (voice.id == NoVoice) return &voice;
        // A stopping voice ends with its fade, a one-shot with its buffer; a playing loop never does.
        if (voice.loop && voice.fadeLeft < 0) continue;
        const uint32_t left =
            voice.fadeLeft >= 0 ? static_cast<uint32_t>(voice.fadeLeft) : voice.length - voice.position;
        if (left < leastLeft) {
            leastLeft = left;
            steal = &voice;
        }
    }
    return steal;
}

void AudioMixer::Fade(Voice& voice) const {
    // A voice already stopping keeps its countdown, so a second Stop neither restarts nor
    // lengthens the fade.
    if (voice.fadeLeft < 0) voice.fadeLeft = _fadeLength;
}

void AudioMixer::Apply(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Play:
            // The whole slot is overwritten, so nothing of a stolen voice survives. Equal gain and
            // targetGain make the sound start at its level without a ramp.
            if (Voice* voice = FreeVoice()) {
                *voice = Voice{.id = command.id,
                               .samples = command.samples,
                               .length = command.length,
                               .position = 0,
                               .gain = command.gain,
                               .targetGain = command.gain,
                               .bus = command.bus,
                               .loop = command.loop,
                               .fadeLeft = -1};
            }
            break;
        case Command::Kind::Stop:
            for (int i = 0; i < _voiceCount; ++i)
                if (_voices[static_cast<size_t>(i)].id == command.id) Fade(_voices[static_cast<size_t>(i)]);
            break;
        case Command::Kind::Gain:
            for (int i = 0; i < _voiceCount; ++i)
                if (_voices[static_cast<size_t>(i)].id == command.id)
                    _voices[static_cast<size_t>(i)].targetGain = command.gain;
            break;
        case Command::Kind::StopBus:
            for (int i = 0; i < _voiceCount; ++i) {
                Voice& voice = _voices[static_cast<size_t>(i)];
                if (voice.id != NoVoice && voice.bus == command.bus) Fade(voice);
            }
            break;
    }
}

float AudioMixer::TargetGain(int bus) const {
    const auto b = static_cast<size_t>(bus);
    // The stored gain is left alone while muted, so unmuting ramps back to it.
    if (_busMuted[b].load(std::memory_order_relaxed)) return 0.0f;
    return _busGain[b].load(std::memory_order_relaxed) * _masterGain.load(std::memory_order_relaxed);
}

// Adds one voice to out, with from and step describing the bus gain ramp shared by the voices on
// that bus.
void AudioMixer::MixVoice(Voice& voice, std::span<float> out, int channels, int frames, float from,
                          float step) const {
    const float fadeScale = 1.0f / static_cast<float>(_fadeLength);
    const float voiceStep = (voice.targetGain - voice.gain) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        // Tested before the read, so a loop that ends exactly with the block rewinds at the next
        // Render.
        if (voice.position >= voice.length) {
            if (!voice.loop) break;
            voice.position = 0;
        }
        // Counting from 1 makes the last frame land on the target: going from 1 to 0 over 512
        // frames, frame 511 uses t = 512 and reaches 0.
        const auto t = static_cast<float>(i + 1);
        float gain = (voice.gain + voiceStep * t) * (from + step * t);
        if (voice.fadeLeft >= 0) {
            if (voice.fadeLeft == 0) break;
            // The fade runs from full scale down to 1/_fadeLength, and the countdown carries over
            // between Render calls.
            gain *= static_cast<float>(voice.fadeLeft--) * fadeScale;
        }
        const float sample = voice.samples[voice.position++] * gain;
        float* frame = out.data() + static_cast<size_t>(i) * static_cast<size_t>(channels);
        for (int c = 0; c < channels; ++c) frame[c] += sample;
    }
    voice.gain = voice.targetGain;
    // The slot is freed in the same call that plays its last sample, so FreeVoice never sees a
    // one-shot with nothing left.
    if ((voice.position >= voice.length && !voice.loop) || voice.fadeLeft == 0) voice.id = NoVoice;
}

void AudioMixer::Render(std::span<float> out, int channels) {
    // Voices add into out, so it must start at zero; this also leaves silence on the early returns
    // below.
    std::fill(out.begin(), out.end(), 0.0f);
    Command command;
    while (_commands.TryPop(command)) Apply(command);
    if (channels <= 0) return;
    const int frames = static_cast<int>(out.size() / static_cast<size_t>(channels));
    if (frames == 0) return;
    std::array<float, AudioBusCount> target{}, step{};
    for (size_t b = 0; b < AudioBusCount; ++b) {
        target[b] = TargetGain(static_cast<int>(b));
        // Starting at the target makes the first step zero.
        if (!_rendered) _busCurrent[b] = target[b];
        step[b] = (target[b] - _busCurrent[b]) / static_cast<float>(frames);
    }
    int playing = 0;
    for (int i = 0; i < _voiceCount; ++i) {
        Voice& voice = _voices[static_cast<size_t>(i)];
        if (voice.id == NoVoice) continue;
        const auto b = static_cast<size_t>(voice.bus);
        MixVoice(voice, out, channels, frames, _busCurrent[b], step[b]);
        if (voice.id != NoVoice) ++playing;
    }
    // Storing the target itself, not the summed steps, keeps rounding errors from building up.
    _busCurrent = target;
    _rendered = true;
    _limiter.Process(out, channels);
    _playing.store(playing, std::memory_order_relaxed);
}

}  // namespace Engine
