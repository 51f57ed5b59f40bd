#include "game/audio/MusicLoop.h"

#include <array>
#include <span>

#include "engine/audio/Synth.h"

namespace Brisklet::Game {

namespace {

using Engine::Synth;
using Engine::Waveform;

constexpr int BeatsPerBar = 4;
constexpr int BarsPerSection = 4;

// One bar of harmony. The pad notes stay between 55 and 67, so the chords change by small steps,
// with the bass below them at 41 to 48.
struct Chord {
    int bass;
    std::array<int, 3> notes;  // MIDI notes of the pad
};

struct MelodyNote {
    float beat;  // from the section's start
    int note;
};

// One part of the loop: four bars of chords and a melody over them.
struct Section {
    std::array<Chord, BarsPerSection> chords;
    std::span<const MelodyNote> melody;
    bool walkingBass;  // bass on every beat instead of beats one and three
};

// C major pentatonic, mostly on off-beats so it floats over the pad.
constexpr std::array<MelodyNote, 14> Theme{{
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

// The middle part climbs higher and moves faster.
constexpr std::array<MelodyNote, 16> Bridge{{
    {0.0f, 81},
    {0.5f, 84},
    {1.5f, 81},
    {2.5f, 79},
    {4.0f, 77},
    {4.5f, 81},
    {5.5f, 84},
    {6.5f, 86},
    {8.0f, 84},
    {8.5f, 79},
    {9.5f, 76},
    {10.5f, 79},
    {12.0f, 83},
    {12.5f, 86},
    {13.5f, 83},
    {14.5f, 79},
}};

// The theme again, answered an octave lower at the end so the loop settles into its start.
constexpr std::array<MelodyNote, 12> Reprise{{
    {0.5f, 76},
    {1.5f, 79},
    {2.5f, 81},
    {3.5f, 84},
    {4.5f, 81},
    {5.5f, 76},
    {8.5f, 72},
    {9.5f, 74},
    {10.5f, 76},
    {12.5f, 67},
    {13.5f, 69},
    {14.5f, 72},
}};

// Theme, bridge, reprise: C Am F G, then F G Em Am, then C Am F G, which leads back into C.
const std::array<Section, 3> Calm{{
    {{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}}, Theme, false},
    {{{{41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}}}}, Bridge, true},
    {{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}}, Reprise, false},
}};

void MixTone(Engine::SoundBuffer& loop, const Engine::ToneSettings& tone, float at) {
    loop.MixIn(Synth::Tone(tone, loop.sampleRate()), loop.SampleAt(at), 1.0f, true);
}

// The later levels' tune, in G and a little quicker: the melody skips on the beat where the calm
// one floats off it, and the bridge walks.
constexpr std::array<MelodyNote, 15> BrightTheme{{
    {0.0f, 79},
    {1.0f, 76},
    {1.5f, 74},
    {2.5f, 76},
    {4.0f, 79},
    {5.0f, 81},
    {5.5f, 79},
    {6.5f, 76},
    {8.0f, 74},
    {9.0f, 76},
    {9.5f, 79},
    {10.5f, 81},
    {12.0f, 83},
    {13.0f, 81},
    {14.0f, 79},
}};

constexpr std::array<MelodyNote, 16> BrightBridge{{
    {0.0f, 84},
    {0.5f, 83},
    {1.0f, 81},
    {2.0f, 79},
    {4.0f, 81},
    {4.5f, 83},
    {5.0f, 86},
    {6.0f, 83},
    {8.0f, 83},
    {8.5f, 81},
    {9.0f, 79},
    {10.0f, 78},
    {12.0f, 79},
    {12.5f, 81},
    {13.0f, 83},
    {14.0f, 86},
}};

// Ends low on the fifth, so the loop falls back into its first G.
constexpr std::array<MelodyNote, 13> BrightReprise{{
    {0.0f, 79},
    {1.0f, 76},
    {1.5f, 74},
    {2.5f, 76},
    {4.0f, 79},
    {5.0f, 83},
    {6.0f, 81},
    {8.0f, 79},
    {9.0f, 76},
    {10.0f, 74},
    {12.0f, 71},
    {13.0f, 74},
    {14.0f, 67},
}};

// G Em C D, then C D Bm Em, then G Em C D, which leads back into G.
const std::array<Section, 3> Bright{{
    {{{{43, {59, 62, 67}}, {40, {59, 64, 67}}, {36, {60, 64, 67}}, {38, {57, 62, 66}}}}, BrightTheme, false},
    {{{{36, {60, 64, 67}}, {38, {57, 62, 66}}, {35, {59, 62, 66}}, {40, {59, 64, 67}}}}, BrightBridge, true},
    {{{{43, {59, 62, 67}}, {40, {59, 64, 67}}, {36, {60, 64, 67}}, {38, {57, 62, 66}}}}, BrightReprise, true},
}};

void MixChord(Engine::SoundBuffer& loop, const Chord& chord, float start, bool walkingBass, float beat) {
    const float bar = beat * BeatsPerBar;
    for (int note : chord.notes) {
        MixTone(loop,
                {.waveform = Waveform::Triangle,
                 .frequency = Synth::NoteFrequency(note),
                 .held = bar - 0.3f,
                 .envelope = {.attack = 0.5f, .decay = 0.8f, .sustain = 0.7f, .release = 0.9f},
                 .amplitude = 0.10f,
                 .lowPass = 1400.0f},
                start);
    }
    const int step = walkingBass ? 1 : 2;
    for (int b = 0; b < BeatsPerBar; b += step) {
        MixTone(loop,
                {.frequency = Synth::NoteFrequency(chord.bass + (walkingBass && b % 2 ? 7 : 0)),
                 .held = beat * (walkingBass ? 0.7f : 1.5f),
                 .envelope = {.attack = 0.01f, .decay = 0.9f, .sustain = 0.3f, .release = 0.3f},
                 .amplitude = 0.22f},
                start + beat * static_cast<float>(b));
    }
}

void MixMelody(Engine::SoundBuffer& loop, std::span<const MelodyNote> melody, float start, float beat) {
    for (const MelodyNote& m : melody) {
        MixTone(loop,
                {.frequency = Synth::NoteFrequency(m.note),
                 .held = beat * 0.6f,
                 .envelope = {.attack = 0.006f, .decay = 0.35f, .sustain = 0.0f, .release = 0.15f},
                 .amplitude = 0.14f},
                start + m.beat * beat);
    }
}

Engine::SoundBuffer RenderTune(std::span<const Section> sections, float beatsPerMinute, int sampleRate) {
    const float beat = 60.0f / beatsPerMinute, bar = beat * BeatsPerBar;
    const float sectionLength = bar * BarsPerSection;
    Engine::SoundBuffer loop(sampleRate, sectionLength * static_cast<float>(sections.size()));
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        const float sectionStart = sectionLength * static_cast<float>(s);
        for (int b = 0; b < BarsPerSection; ++b)
            MixChord(loop, section.chords[static_cast<size_t>(b)], sectionStart + bar * static_cast<float>(b),
                     section.walkingBass, beat);
        MixMelody(loop, section.melody, sectionStart, beat);
    }
    loop.Normalize(0.55f);
    return loop;
}

}  // namespace

Engine::SoundBuffer MakeMusicLoop(int sampleRate) {
    return RenderTune(Calm, CalmTempo, sampleRate);
}

Engine::SoundBuffer MakeLateMusicLoop(int sampleRate) {
    return RenderTune(Bright, BrightTempo, sampleRate);
}

}  // namespace Brisklet::Game
