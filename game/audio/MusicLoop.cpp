/*
 * Composes the background music by mixing synthesised tones into one buffer of fixed length. For
 * each bar it lays down a pad chord and two bass notes, then it adds the melody over the whole
 * loop and sets the peak last. All three parts go through MixTone, which mixes in wrapping mode so
 * that tails crossing the end carry on at the start.
 */
#include "game/audio/MusicLoop.h"

#include <array>

#include "engine/audio/Synth.h"

namespace Brisklet::Game {

namespace {

using Engine::Synth;
using Engine::Waveform;

// Seconds per beat, about 0.667; a bar is then about 2.667 s.
constexpr float Beat = 60.0f / 90.0f;
constexpr int BeatsPerBar = 4;
constexpr int Bars = 4;

// One bar of harmony. The pad notes stay between 55 and 67, so the chords change by small steps,
// with the bass below them at 41 to 48.
struct Chord {
    int bass;
    std::array<int, 3> notes;  // MIDI notes of the pad
};

// C, A minor, F, G: a loop that resolves back into its own start.
constexpr std::array<Chord, Bars> Progression{{
    {48, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {55, 59, 62}},
}};

struct MelodyNote {
    // Must stay below 16, the beats in the loop.
    float beat;  // from the loop's start
    int note;
};

// C major pentatonic, mostly on off-beats so it floats over the pad.
constexpr std::array<MelodyNote, 14> Melody{{
    {0.5f, 76},
    {1.5f, 79},
    {2.5f, 81},
    {3.5f, 79},
    {4.5f, 76},
    {5.5f, 72},
    {7.0f, 74},
    {8.5f, 72},
    {9.5f, 74},
    {10.5f, 76},
    {11.5f, 81},
    {12.5f, 79},
    {13.5f, 74},
    {14.5f, 76},
}};

void MixTone(Engine::SoundBuffer& loop, const Engine::ToneSettings& tone, float at) {
    loop.MixIn(Synth::Tone(tone, loop.sampleRate()), loop.SampleAt(at), 1.0f, true);
}

}  // namespace

Engine::SoundBuffer MakeMusicLoop(int sampleRate) {
    const float bar = Beat * BeatsPerBar;
    Engine::SoundBuffer loop(sampleRate, bar * Bars);
    for (int b = 0; b < Bars; ++b) {
        const Chord& chord = Progression[static_cast<size_t>(b)];
        const float start = bar * static_cast<float>(b);
        for (int note : chord.notes) {
            // The pad is held until 0.3 s before the bar ends and then takes 0.9 s to fade, so it
            // overlaps the next chord's slow attack by 0.6 s. In the last bar that overlap falls
            // on the loop's start.
            MixTone(loop,
                    {.waveform = Waveform::Triangle,
                     .frequency = Synth::NoteFrequency(note),
                     .held = bar - 0.3f,
                     .envelope = {.attack = 0.5f, .decay = 0.8f, .sustain = 0.7f, .release = 0.9f},
                     .amplitude = 0.10f,
                     .lowPass = 1400.0f},
                    start);
        }
        for (int beat : {0, 2}) {
            // Held for 1 s with a 0.3 s release, a bass note is gone just before the next one,
            // 1.333 s after it.
            MixTone(loop,
                    {.frequency = Synth::NoteFrequency(chord.bass),
                     .held = Beat * 1.5f,
                     .envelope = {.attack = 0.01f, .decay = 0.9f, .sustain = 0.3f, .release = 0.3f},
                     .amplitude = 0.22f},
                    start + Beat * static_cast<float>(beat));
        }
    }
    for (const MelodyNote& m : Melody) {
        // With no sustain the note fades out in about 0.36 s, inside its 0.4 s hold.
        MixTone(loop,
                {.frequency = Synth::NoteFrequency(m.note),
                 .held = Beat * 0.6f,
                 .envelope = {.attack = 0.006f, .decay = 0.35f, .sustain = 0.0f, .release = 0.15f},
                 .amplitude = 0.14f},
                m.beat * Beat);
    }
    loop.Normalize(0.55f);
    return loop;
}

}  // namespace Brisklet::Game
