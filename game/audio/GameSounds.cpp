/*
 * Holds the recipes for the short effects and the vacuum hum, and the table that ties each
 * GameSound to its maker. The constructor has Register fill two lists together: the makers in
 * rendering order, and for each sound the index of its maker. The bank takes the makers and Get
 * goes through the indices, so rendering order and enum order are independent. The makers here
 * work only on their sample rate and local values, which lets them run on the bank's background
 * thread or on a caller's.
 */
#include "game/audio/GameSounds.h"

#include <initializer_list>
#include <utility>

#include "engine/audio/Synth.h"
#include "game/audio/FeedbackSounds.h"
#include "game/audio/MusicLoop.h"
#include "game/audio/ToneSequence.h"

namespace Brisklet::Game {

namespace {

using Engine::SoundBuffer;
using Engine::Synth;
using Engine::ToneSettings;
using Engine::Waveform;

// A short bright note for jingles.
ToneSettings Bell(int midi, float held, Waveform waveform = Waveform::Triangle) {
    // Settings not named here keep their defaults. Callers may change the returned copy, as Lose
    // does with the low-pass and the end frequency.
    return {.waveform = waveform,
            .frequency = Synth::NoteFrequency(midi),
            .held = held,
            .envelope = {.attack = 0.004f, .decay = 0.25f, .sustain = 0.35f, .release = 0.18f},
            .amplitude = 0.5f,
            .lowPass = 6000.0f};
}

// A one-second loop: two saws a hertz apart beat slowly under a bed of soft noise. Every part has
// a whole number of cycles in the loop, so it repeats without a seam.
SoundBuffer VacuumHum(int rate) {
    // The length and the frequencies belong together: one second holds 110 and 111 whole cycles,
    // but half a second would hold 55.5 of the second and click at the seam.
    SoundBuffer hum(rate, 1.0f);
    for (float frequency : {110.0f, 111.0f})
        hum.MixIn(Synth::Tone({.waveform = Waveform::Saw,
                               .frequency = frequency,
                               .held = 1.0f,
                               .amplitude = 0.3f,
                               .lowPass = 700.0f,
                               .loop = true},
                              rate),
                  0);
    hum.MixIn(Synth::Tone({.held = 1.0f,
                           .amplitude = 0.4f,
                           .noise = 1.0f,
                           .lowPass = 1800.0f,
                           .highPass = 300.0f,
                           .seed = 3,
                           .loop = true},
                          rate),
              0);
    // Scaling comes after all parts are mixed, so the amplitudes above set only the balance
    // between saws and noise, and this value the loudness.
    hum.Normalize(0.3f);
    return hum;
}

SoundBuffer HoneyPop(int rate) {
    // The pitch falls from 720 to 260 Hz. Nothing normalises this tone, so its amplitude sets the
    // level directly, as in Click.
    return Synth::Tone({.frequency = 720.0f,
                        .endFrequency = 260.0f,
                        .held = 0.03f,
                        .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.0f, .release = 0.02f},
                        .amplitude = 0.45f},
                       rate);
}

SoundBuffer Coin(int rate) {
    // The second note is five semitones higher and starts 0.01 s after the first stops being held,
    // while the first is still in its 0.18 s release.
    return Sequence(
        rate, {{Bell(83, 0.06f, Waveform::Square), 0.0f}, {Bell(88, 0.22f, Waveform::Square), 0.07f}}, 0.4f);
}

SoundBuffer Sting(int rate) {
    // A single tone still goes through Sequence, which scales it to a peak of 0.55 whatever the
    // noise and the high-pass do to its level.
    return Sequence(rate,
                    {{{.waveform = Waveform::Saw,
                       .frequency = 1100.0f,
                       .endFrequency = 520.0f,
                       .held = 0.12f,
                       .envelope = {.attack = 0.003f, .decay = 0.14f, .sustain = 0.0f, .release = 0.04f},
                       .amplitude = 0.5f,
                       .noise = 0.25f,
                       .highPass = 350.0f,
                       .seed = 7},
                      0.0f}},
                    0.55f);
}

SoundBuffer Upgrade(int rate) {
    // The first four notes start 0.06 s apart but are held for 0.07 s, so they run into each
    // other; a high sine joins 0.02 s after the fourth.
    return Sequence(rate,
                    {{Bell(72, 0.07f), 0.0f},
                     {Bell(76, 0.07f), 0.06f},
                     {Bell(79, 0.07f), 0.12f},
                     {Bell(84, 0.25f), 0.18f},
                     {Bell(91, 0.2f, Waveform::Sine), 0.2f}},
                    0.5f);
}

SoundBuffer Click(int rate) {
    return Synth::Tone({.frequency = 1800.0f,
                        .endFrequency = 1200.0f,
                        .held = 0.008f,
                        .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.01f},
                        .amplitude = 0.3f,
                        .noise = 0.2f,
                        .highPass = 800.0f,
                        .seed = 5},
                       rate);
}

SoundBuffer Win(int rate) {
    // Three single notes climb 0.12 s apart, then three sound together from 0.36 s as the closing
    // chord. The listener keeps the music lowered for this buffer's length, so longer notes here
    // also delay the music's return.
    return Sequence(rate,
                    {{Bell(72, 0.1f), 0.0f},
                     {Bell(76, 0.1f), 0.12f},
                     {Bell(79, 0.1f), 0.24f},
                     {Bell(84, 0.7f), 0.36f},
                     {Bell(76, 0.7f, Waveform::Sine), 0.36f},
                     {Bell(79, 0.7f, Waveform::Sine), 0.36f}},
                    0.6f);
}

SoundBuffer Lose(int rate) {
    // The last note slides down three semitones, from 64 to 61, after three steps a semitone
    // apart. The low-pass of 1500 replaces Bell's 6000 on every note, for a duller tone.
    ToneSettings last = Bell(64, 0.6f, Waveform::Square);
    last.endFrequency = Synth::NoteFrequency(61);
    last.lowPass = 1500.0f;
    auto step = [](int midi) {
        ToneSettings tone = Bell(midi, 0.18f, Waveform::Square);
        tone.lowPass = 1500.0f;
        return tone;
    };
    return Sequence(rate, {{step(67), 0.0f}, {step(66), 0.25f}, {step(65), 0.5f}, {last, 0.75f}}, 0.5f);
}

SoundBuffer Silence(int) {
    // Takes a rate it does not use, so that it fits the bank's maker type and can fill any slot.
    return {};
}

}  // namespace

GameSounds::GameSounds(int sampleRate, bool silent) : GameSounds(sampleRate, Register(silent)) {}

// The registration is passed by value, so its makers can be moved into the bank while the slots
// are copied.
GameSounds::GameSounds(int sampleRate, Registration registration)
    : _slots(registration.slots), _bank(sampleRate, std::move(registration.makers)) {}

// Every sound with its maker, in the order the background makes them: the loops the game starts
// first, then the short ones.
GameSounds::Registration GameSounds::Register(bool silent) {
    // The slots start at 0, which is Music's index, so a GameSound without a set call below would
    // play the music. A new sound needs its call here and a larger GameSoundCount, which sizes the
    // array.
    Registration r;
    auto set = [&](GameSound sound, Engine::SoundBank::Maker make) {
        // The size is read before the push, so it is the index the maker is about to get:
        // LateMusic, enum value 16, is set second and gets index 1.
        r.slots[static_cast<size_t>(sound)] = static_cast<uint8_t>(r.makers.size());
        // Silent mode swaps only the makers; the indices stay the same, so Get works alike in both
        // modes.
        r.makers.push_back(silent ? &Silence : make);
    };
    set(GameSound::Music, &MakeMusicLoop);
    set(GameSound::LateMusic, &MakeLateMusicLoop);
    set(GameSound::VacuumHum, &VacuumHum);
    set(GameSound::BeeBuzz, &FeedbackSounds::BeeBuzz);
    set(GameSound::HoneyPop, &HoneyPop);
    set(GameSound::Coin, &Coin);
    set(GameSound::Sting, &Sting);
    set(GameSound::Upgrade, &Upgrade);
    set(GameSound::Click, &Click);
    set(GameSound::Win, &Win);
    set(GameSound::Lose, &Lose);
    set(GameSound::Sell, &FeedbackSounds::Sell);
    set(GameSound::CatchBee, &FeedbackSounds::CatchBee);
    set(GameSound::Eat, &FeedbackSounds::Eat);
    set(GameSound::Teleport, &FeedbackSounds::Teleport);
    set(GameSound::Full, &FeedbackSounds::Full);
    set(GameSound::LowHealth, &FeedbackSounds::LowHealth);
    return r;
}

}  // namespace Brisklet::Game
