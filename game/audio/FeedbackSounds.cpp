/*
 * Describes each action sound as one or more synthesised tones and renders them into a buffer at
 * the caller's sample rate. Most recipes hand Sequence a list of tones, each paired with its start
 * time in seconds; the buzz loop is mixed by hand because it must wrap without a gap. Nothing is
 * kept between calls. The noisy recipes each use a seed of their own.
 */
#include "game/audio/FeedbackSounds.h"

#include "engine/audio/Synth.h"
#include "game/audio/ToneSequence.h"

namespace Brisklet::Game::FeedbackSounds {

namespace {

using Engine::Envelope;
using Engine::SoundBuffer;
using Engine::Synth;
using Engine::ToneSettings;
using Engine::Waveform;

// With sustain 0 the tone dies away by itself after 0.002 + 0.06 seconds, however long it is held.
constexpr Envelope Pluck{.attack = 0.002f, .decay = 0.06f, .sustain = 0.0f, .release = 0.03f};

// MIDI numbers count semitones, so 12 more doubles the frequency.
ToneSettings Chime(int midi, float held, Waveform waveform) {
    return {.waveform = waveform,
            .frequency = Synth::NoteFrequency(midi),
            .held = held,
            .envelope = {.attack = 0.003f, .decay = 0.2f, .sustain = 0.3f, .release = 0.15f},
            .amplitude = 0.5f,
            .lowPass = 7000.0f};
}

}  // namespace

SoundBuffer Sell(int rate) {
    const ToneSettings clack{.held = 0.01f,
                             .envelope = Pluck,
                             .amplitude = 0.5f,
                             .noise = 1.0f,
                             .lowPass = 5000.0f,
                             .highPass = 900.0f,
                             .seed = 11};
    // The bells enter while the strike is fresh: a short note at 0.04, then two longer ones
    // together at 0.1. Note 105 is an octave above 93, and 100 is a fifth above it.
    return Sequence(rate,
                    {{clack, 0.0f},
                     {Chime(93, 0.05f, Waveform::Square), 0.04f},
                     {Chime(100, 0.3f, Waveform::Square), 0.1f},
                     {Chime(105, 0.3f, Waveform::Sine), 0.1f}},
                    0.45f);
}

SoundBuffer BeeBuzz(int rate) {
    SoundBuffer buzz(rate, 1.0f);
    // Both frequencies complete whole cycles in the one-second buffer, so the end meets the start.
    // Their 8 Hz difference makes the sum throb eight times a second, which also fits the loop; a
    // value such as 192.5 would break the seam.
    for (float frequency : {192.0f, 200.0f})
        buzz.MixIn(Synth::Tone({.waveform = Waveform::Saw,
                                .frequency = frequency,
                                .held = 1.0f,
                                .amplitude = 0.3f,
                                .lowPass = 1000.0f,
                                .loop = true},
                               rate),
                   0);
    // Comes after both saws are mixed, because the level to set is that of their sum.
    buzz.Normalize(0.35f);
    return buzz;
}

SoundBuffer CatchBee(int rate) {
    // A single tone gliding up to five times its starting frequency, with some noise blended in
    // for breath.
    return Sequence(rate,
                    {{{.waveform = Waveform::Triangle,
                       .frequency = 260.0f,
                       .endFrequency = 1300.0f,
                       .held = 0.12f,
                       .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.4f, .release = 0.05f},
                       .amplitude = 0.5f,
                       .noise = 0.3f,
                       .lowPass = 4000.0f,
                       .seed = 13},
                      0.0f}},
                    0.45f);
}

SoundBuffer Eat(int rate) {
    const ToneSettings chomp{.frequency = 240.0f,
                             .endFrequency = 110.0f,
                             .held = 0.03f,
                             .envelope = Pluck,
                             .amplitude = 0.5f,
                             .noise = 0.35f,
                             .lowPass = 1800.0f,
                             .seed = 17};
    // The same falling tone twice; the first has faded out before the second starts at 0.11.
    return Sequence(rate, {{chomp, 0.0f}, {chomp, 0.11f}}, 0.45f);
}

SoundBuffer Teleport(int rate) {
    // Two layers start together: a tone sweeping from 380 to 1900 Hz and pure noise. The noise is
    // high-passed at 2500 Hz, above the sweep's top, so it does not cover the tone.
    return Sequence(rate,
                    {{{.frequency = 380.0f,
                       .endFrequency = 1900.0f,
                       .held = 0.22f,
                       .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.12f},
                       .amplitude = 0.5f},
                      0.0f},
                     {{.held = 0.22f,
                       .envelope = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f},
                       .amplitude = 0.25f,
                       .noise = 1.0f,
                       .highPass = 2500.0f,
                       .seed = 19},
                      0.0f}},
                    0.45f);
}

SoundBuffer Full(int rate) {
    // The second note is five semitones lower and overlaps the first, whose release lasts until
    // 0.08 + 0.15 = 0.23 seconds.
    return Sequence(
        rate, {{Chime(84, 0.08f, Waveform::Triangle), 0.0f}, {Chime(79, 0.3f, Waveform::Triangle), 0.13f}},
        0.5f);
}

SoundBuffer LowHealth(int rate) {
    const ToneSettings thump{
        .frequency = 90.0f,
        .endFrequency = 55.0f,
        .held = 0.04f,
        .envelope = {.attack = 0.004f, .decay = 0.09f, .sustain = 0.0f, .release = 0.05f},
        .amplitude = 0.5f,
        .lowPass = 600.0f};
    // The 0.2 second gap separates the two thumps of one beat; the pause between beats belongs to
    // DangerSounds.
    return Sequence(rate, {{thump, 0.0f}, {thump, 0.2f}}, 0.35f);
}

}  // namespace Brisklet::Game::FeedbackSounds
