#include "game/audio/MusicLoop.h"

#include <array>
#include <span>

#include "engine/audio/Synth.h"

namespace Brisklet::Game {

namespace {

using Engine::Synth;
using Engine::Waveform;

constexpr float Beat = 60.0f / 90.0f;
constexpr int BeatsPerBar = 4;
constexpr int BarsPerSection = 4;
constexpr float Bar = Beat * BeatsPerBar;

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
const std::array<Section, 3> Sections{{
    {{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}}, Theme, false},
    {{{{41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}}}}, Bridge, true},
    {{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}}}, Reprise, false},
}};

void MixTone(Engine::SoundBuffer& loop, const Engine::ToneSettings& tone, float at) {
    loop.MixIn(Synth::Tone(tone, loop.sampleRate()), loop.SampleAt(at), 1.0f, true);
}

void MixChord(Engine::SoundBuffer& loop, const Chord& chord, float start, bool walkingBass) {
    for (int note : chord.notes) {
        MixTone(loop,
                {.waveform = Waveform::Triangle,
                 .frequency = Synth::NoteFrequency(note),
                 .held = Bar - 0.3f,
                 .envelope = {.attack = 0.5f, .decay = 0.8f, .sustain = 0.7f, .release = 0.9f},
                 .amplitude = 0.10f,
                 .lowPass = 1400.0f},
                start);
    }
    const int step = walkingBass ? 1 : 2;
    for (int beat = 0; beat < BeatsPerBar; beat += step) {
        MixTone(loop,
                {.frequency = Synth::NoteFrequency(chord.bass + (walkingBass && beat % 2 ? 7 : 0)),
                 .held = Beat * (walkingBass ? 0.7f : 1.5f),
                 .envelope = {.attack = 0.01f, .decay = 0.9f, .sustain = 0.3f, .release = 0.3f},
                 .amplitude = 0.22f},
                start + Beat * static_cast<float>(beat));
    }
}

void MixMelody(Engine::SoundBuffer& loop, std::span<const MelodyNote> melody, float start) {
    for (const MelodyNote& m : melody) {
        MixTone(loop,
                {.frequency = Synth::NoteFrequency(m.note),
                 .held = Beat * 0.6f,
                 .envelope = {.attack = 0.006f, .decay = 0.35f, .sustain = 0.0f, .release = 0.15f},
                 .amplitude = 0.14f},
                start + m.beat * Beat);
    }
}

}  // namespace

Engine::SoundBuffer MakeMusicLoop(int sampleRate) {
    const float sectionLength = Bar * BarsPerSection;
    Engine::SoundBuffer loop(sampleRate, sectionLength * static_cast<float>(Sections.size()));
    for (size_t s = 0; s < Sections.size(); ++s) {
        const Section& section = Sections[s];
        const float sectionStart = sectionLength * static_cast<float>(s);
        for (int b = 0; b < BarsPerSection; ++b)
            MixChord(loop, section.chords[static_cast<size_t>(b)], sectionStart + Bar * static_cast<float>(b),
                     section.walkingBass);
        MixMelody(loop, section.melody, sectionStart);
    }
    loop.Normalize(0.55f);
    return loop;
}

}  // namespace Brisklet::Game
