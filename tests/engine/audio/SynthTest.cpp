/*
 * Checks synthesized sound directly on its samples, without a mixer. Tones are rendered whole from
 * a settings struct and then measured for length, peak, zero-crossing frequency and the join at a
 * loop's seam. The oscillator, filter and noise source are also driven one sample at a time, where
 * each call advances their state, so the order of calls matters. The last test covers the
 * arithmetic of mixing one buffer into another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/OnePoleFilter.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Synth.h"
#include "tests/engine/audio/AudioSignal.h"

namespace {

using namespace AudioTest;
using Engine::SoundBuffer;
using Engine::Synth;
using Engine::Waveform;

// Mean distance between neighbouring samples, which is zero for a constant or silent signal. Needs
// at least two samples, since one sample would divide zero by zero. The sum is kept in double so
// that long buffers do not lose small steps to rounding.
float MeanAbsStep(std::span<const float> s) {
    double sum = 0.0;
    for (size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return static_cast<float>(sum / static_cast<double>(s.size() - 1));
}

TEST(Synth, EveryWaveformKeepsItsPitchAndStaysInRange) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        const SoundBuffer tone = Synth::Tone({.waveform = waveform,
                                              .frequency = 500.0f,
                                              .held = 0.5f,
                                              .envelope = {.attack = 0.0f, .release = 0.0f},
                                              .amplitude = 0.5f},
                                             Rate);
        // Half a second held with no release gives exactly half of Rate in samples.
        EXPECT_EQ(tone.size(), static_cast<size_t>(Rate / 2));
        EXPECT_NEAR(ZeroCrossingFrequency(tone.samples()), 500.0f, 2.0f);
        // Up to a tenth above the amplitude is accepted as overshoot, while the lower bound
        // catches a waveform that comes out too quiet.
        EXPECT_LE(tone.Peak(), 0.5f * 1.1f);
        EXPECT_GT(tone.Peak(), 0.45f);
    }
}

TEST(Synth, SweepMovesFromTheStartToTheEndFrequency) {
    const SoundBuffer sweep = Synth::Tone({.frequency = 2000.0f,
                                           .endFrequency = 500.0f,
                                           .held = 1.0f,
                                           .envelope = {.attack = 0.0f, .release = 0.0f}},
                                          Rate);
    const std::span<const float> s = sweep.samples();
    // The sweep is geometric: after a fraction t the frequency is 2000 * 0.25^t. The slice covers
    // the first 0.05 s, so its mean is taken at t = 0.025, about 1932 Hz. The last slice is the
    // same calculation backwards from the end, 500 * 4^0.025, about 518 Hz.
    EXPECT_NEAR(ZeroCrossingFrequency(s.subspan(0, Rate / 20)), 2000.0f * std::pow(0.25f, 0.025f), 40.0f);
    EXPECT_NEAR(ZeroCrossingFrequency(s.subspan(s.size() - Rate / 20)), 500.0f * std::pow(4.0f, 0.025f),
                15.0f);
}

TEST(Synth, NoteLengthIncludesTheReleaseAndMidiNotesAreTuned) {
    const SoundBuffer note = Synth::Tone({.held = 0.2f, .envelope = {.release = 0.1f}}, Rate);
    // The release is added after the held time, 0.2 + 0.1 = 0.3 s, rather than cut out of it.
    EXPECT_NEAR(note.duration(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440.0f);
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.63f, 0.01f);
    // Twelve semitones above note 69, so the frequency doubles.
    EXPECT_NEAR(Synth::NoteFrequency(81), 880.0f, 0.01f);
}

TEST(Synth, FilteredLoopJoinsSmoothlyAndNoiseRepeats) {
    // A sine through a low-pass leaves it shifted in phase; unprimed, the filter would start
    // from zero and the loop would click at the seam.
    const SoundBuffer loop = Synth::Tone(
        {.frequency = 100.0f, .held = 0.5f, .amplitude = 0.5f, .lowPass = 150.0f, .loop = true}, Rate);
    // Half a second at 100 Hz is 50 whole periods, so the last sample leads straight back to the
    // first.
    ASSERT_EQ(loop.size(), static_cast<size_t>(Rate / 2));
    const std::span<const float> s = loop.samples();
    EXPECT_GT(std::fabs(s.front()), 0.05f);
    // The step across the seam must match the step just after it, which means that the slope
    // continues as well as the level.
    EXPECT_NEAR(s.front() - s.back(), s[1] - s[0], 1e-4f);

    const Engine::ToneSettings hum{.waveform = Waveform::Saw,
                                   .frequency = 100.0f,
                                   .held = 0.5f,
                                   .amplitude = 0.5f,
                                   .noise = 0.3f,
                                   .lowPass = 800.0f,
                                   .seed = 11,
                                   .loop = true};
    const SoundBuffer a = Synth::Tone(hum, Rate), b = Synth::Tone(hum, Rate);
    EXPECT_TRUE(std::equal(a.samples().begin(), a.samples().end(), b.samples().begin()));
    // Two silent buffers would also be equal, so this makes sure that the compared sound really
    // moves.
    EXPECT_GT(MeanAbsStep(a.samples()), 0.0f);
}

TEST(Synth, LowPassSoftensAndHighPassThinsAboveAndBelowTheCutoff) {
    // Peak of a unit sine after the filter. The first quarter second is skipped so that the
    // filter's start-up does not count.
    auto level = [](float frequency, Engine::OnePoleFilter::Mode mode) {
        Engine::Oscillator osc(Waveform::Sine, Rate);
        Engine::OnePoleFilter filter(mode, 1000.0f, Rate);
        float peak = 0.0f;
        for (int i = 0; i < Rate / 2; ++i) {
            const float s = filter.Process(osc.Next(frequency));
            if (i > Rate / 4) peak = std::max(peak, std::fabs(s));
        }
        return peak;
    };
    using Mode = Engine::OnePoleFilter::Mode;
    // The test tones lie a factor of ten either side of the 1000 Hz cutoff, where a one-pole
    // filter passes about 0.995 on the open side and about 0.1 on the other.
    EXPECT_GT(level(100.0f, Mode::LowPass), 0.95f);
    EXPECT_LT(level(10000.0f, Mode::LowPass), 0.15f);
    EXPECT_LT(level(100.0f, Mode::HighPass), 0.15f);
    EXPECT_GT(level(10000.0f, Mode::HighPass), 0.9f);
}

TEST(Synth, NoiseIsUniformCentredAndSeeded) {
    Engine::NoiseSource a(5), b(5), c(6);
    double sum = 0.0;
    // The extremes start at the opposite ends of the range, so the first sample replaces both.
    float low = 1.0f, high = -1.0f;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float s = a.Next();
        ASSERT_EQ(s, b.Next());
        differs |= s != c.Next();
        sum += s;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_TRUE(differs);
    // The mean of 100000 uniform samples strays by about 0.002, so 0.01 leaves ample room, and the
    // fixed seed makes the outcome repeatable.
    EXPECT_NEAR(sum / 100000.0, 0.0, 0.01);
    EXPECT_GE(low, -1.0f);
    // The upper bound is strict: the range includes -1 but not 1.
    EXPECT_LT(high, 1.0f);
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

TEST(SoundBuffer, MixInCutsOrWrapsAtTheEndAndChecksTheRate) {
    SoundBuffer base(Rate, std::vector<float>(10, 0.0f));
    const SoundBuffer ones(Rate, std::vector<float>(4, 1.0f));
    // Four samples placed at index 8 of 10 fill 8 and 9; the other two are cut off.
    base.MixIn(ones, 8, 0.5f);
    EXPECT_EQ(base.samples()[7], 0.0f);
    EXPECT_EQ(base.samples()[9], 0.5f);
    EXPECT_EQ(base.samples()[0], 0.0f);
    // With wrapping the same four land on 8, 9, 0 and 1, adding to what is there: index 9 becomes
    // 0.5 + 1 = 1.5.
    base.MixIn(ones, 8, 1.0f, true);
    EXPECT_EQ(base.samples()[9], 1.5f);
    EXPECT_EQ(base.samples()[0], 1.0f);
    EXPECT_EQ(base.samples()[1], 1.0f);
    EXPECT_EQ(base.samples()[2], 0.0f);
    base.Normalize(0.75f);
    EXPECT_FLOAT_EQ(base.Peak(), 0.75f);
    const SoundBuffer other(22050, std::vector<float>(4, 1.0f));
    // The exception is caught by hand because its message is checked too: it has to name the
    // offending rate.
    try {
        base.MixIn(other, 0);
        FAIL() << "mixing buffers of different rates";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("22050"), std::string::npos);
    }
}

}  // namespace
