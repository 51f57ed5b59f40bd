/*
 * Checks the mixer without an audio device: the tests queue sounds with Play, pull interleaved
 * blocks out with Render and compare the samples with values worked out by hand or with a second
 * mixer. Time passes only as frames are rendered, so queued commands wait for the next Render and
 * a fade needs further blocks to finish. Sine serves checks of frequency and peak level, Constant
 * those where a gain must be readable from a single sample. RenderLeft mixes whole blocks of 512
 * frames, so the mixer can be further on than the samples it returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioSignal.h"
#include "tests/support/CountingAllocator.h"

namespace {

using namespace AudioTest;
using Engine::AudioBus;
using Engine::AudioMixer;
using Engine::SoundBuffer;
using Engine::Synth;

// With no attack and no release the tone has its full level from start to end, so a peak measured
// anywhere in it can be compared with amplitude times gain.
SoundBuffer Sine(float frequency, float seconds, float amplitude = 0.5f) {
    return Synth::Tone({.frequency = frequency,
                        .held = seconds,
                        .envelope = {.attack = 0.0f, .release = 0.0f},
                        .amplitude = amplitude},
                       Rate);
}

// A flat signal turns the output into the gain itself: a value of 0.8 heard as 0.2 means a total
// gain of 0.25.
SoundBuffer Constant(float value, float seconds) {
    SoundBuffer buffer(Rate, seconds);
    for (float& s : buffer.samples()) s = value;
    return buffer;
}

TEST(AudioMixer, SineKeepsItsFrequencyAndLevelOnBothChannels) {
    for (float frequency : {110.0f, 440.0f, 1000.0f, 3000.0f}) {
        SCOPED_TRACE(frequency);
        AudioMixer mixer;
        const SoundBuffer tone = Sine(frequency, 1.0f, 0.5f);
        mixer.Play(tone);
        std::vector<float> block(Block * 2);
        mixer.Render(block, 2);
        for (int i = 0; i < Block; ++i)
            EXPECT_EQ(block[static_cast<size_t>(2 * i)], block[static_cast<size_t>(2 * i + 1)]);
        // The tone must outlast what is rendered: one block, then 0.9 s rounded up to whole
        // blocks, is about 0.92 s of its 1 s. Silence at the end would not add zero crossings, but
        // a longer render would no longer test a steady tone.
        const std::vector<float> left = RenderLeft(mixer, 0.9f);
        EXPECT_NEAR(ZeroCrossingFrequency(left), frequency, 1.0f);
        EXPECT_NEAR(PeakBetween(left, 0.0f, 0.9f), 0.5f, 0.01f);
    }
}

TEST(AudioMixer, EnvelopeRisesToItsPeakDecaysToSustainAndEndsInSilence) {
    AudioMixer mixer;
    // Attack ends at 0.01 s and decay at 0.06 s, the level then holds at 0.8 * 0.5 = 0.4 until 0.1
    // s, and the release reaches zero at 0.15 s. At 1000 Hz a cycle lasts 1 ms, so even the 2 ms
    // window below holds full cycles and its peak follows the envelope.
    const SoundBuffer note =
        Synth::Tone({.frequency = 1000.0f,
                     .held = 0.1f,
                     .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.5f, .release = 0.05f},
                     .amplitude = 0.8f},
                    Rate);
    mixer.Play(note);
    const std::vector<float> out = RenderLeft(mixer, 0.3f);
    EXPECT_NEAR(PeakBetween(out, 0.0f, 0.3f), 0.8f, 0.01f);
    EXPECT_NEAR(PeakBetween(out, 0.009f, 0.012f), 0.8f, 0.02f);  // the attack's end
    // The attack climbs in a straight line: at 0.003 s it has reached 0.3 of 0.8, which is 0.24
    // and just under the limit.
    EXPECT_LT(PeakBetween(out, 0.0f, 0.003f), 0.25f);            // still rising
    EXPECT_NEAR(PeakBetween(out, 0.07f, 0.1f), 0.4f, 0.02f);     // sustain
    EXPECT_NEAR(PeakBetween(out, 0.125f, 0.127f), 0.2f, 0.03f);  // half-way through the release
    EXPECT_EQ(PeakBetween(out, 0.151f, 0.3f), 0.0f);
    EXPECT_EQ(mixer.playingVoices(), 0);
}

TEST(AudioMixer, TwoVoicesSumSampleBySample) {
    const SoundBuffer a = Sine(440.0f, 0.2f, 0.3f);
    const SoundBuffer b = Sine(660.0f, 0.1f, 0.4f);
    // A fresh mixer for each combination starts the sounds at frame 0, so the three recordings
    // line up sample by sample. The 0.25 s cover both voices together, a alone after 0.1 s, and
    // silence after 0.2 s.
    auto render = [&](bool withA, bool withB) {
        AudioMixer mixer;
        if (withA) mixer.Play(a);
        if (withB) mixer.Play(b, {.gain = 0.5f});
        return RenderLeft(mixer, 0.25f);
    };
    const std::vector<float> onlyA = render(true, false), onlyB = render(false, true),
                             both = render(true, true);
    ASSERT_EQ(both.size(), onlyA.size());
    for (size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], onlyA[i] + onlyB[i], 1e-6f) << i;
    EXPECT_NEAR(PeakBetween(onlyB, 0.0f, 0.1f), 0.2f, 0.005f);
}

TEST(AudioMixer, MutedBusAddsExactlyZeroWhileTheOtherPlaysOn) {
    const SoundBuffer music = Sine(220.0f, 1.0f, 0.3f);
    const SoundBuffer effect = Constant(0.25f, 1.0f);
    // The reference plays only the music and is rendered in step with the mixer under test. Both
    // must be given the same number of blocks, or the music would be at different positions and
    // the comparisons would fail.
    AudioMixer reference;
    reference.Play(music, {.bus = AudioBus::Music});
    AudioMixer mixer;
    mixer.Play(music, {.bus = AudioBus::Music});
    mixer.Play(effect, {.bus = AudioBus::Effects});
    mixer.SetBusMuted(AudioBus::Effects, true);
    EXPECT_TRUE(mixer.busMuted(AudioBus::Effects));
    std::vector<float> block(Block * 2), expected(Block * 2);
    mixer.Render(block, 2);  // the ramp down
    reference.Render(expected, 2);
    for (int n = 0; n < 20; ++n) {
        mixer.Render(block, 2);
        reference.Render(expected, 2);
        ASSERT_EQ(block, expected) << "block " << n;
    }
    // A muted bus keeps time: its voice is still there and is heard again.
    EXPECT_EQ(mixer.playingVoices(), 2);
    mixer.SetBusMuted(AudioBus::Effects, false);
    // The first block after unmuting ramps the bus back up and is overwritten unchecked; the
    // second holds the full gain, so it differs from the music by the effect's constant 0.25.
    mixer.Render(block, 2);
    mixer.Render(block, 2);
    reference.Render(expected, 2);
    reference.Render(expected, 2);
    for (size_t i = 0; i < block.size(); ++i) ASSERT_NEAR(block[i], expected[i] + 0.25f, 1e-6f);
}

TEST(AudioMixer, GainChangesRampOverOneBlockThenHoldExactly) {
    AudioMixer mixer;
    const SoundBuffer level = Constant(0.8f, 1.0f);
    mixer.Play(level);
    mixer.SetBusGain(AudioBus::Effects, 0.25f);
    std::vector<float> block(Block * 2);
    mixer.Render(block, 2);  // the first block starts at the gain set before it
    for (float s : block) ASSERT_FLOAT_EQ(s, 0.2f);
    mixer.SetBusGain(AudioBus::Effects, 1.0f);
    // This block only completes the climb to gain 1. Without it the next ramp would not start from
    // 0.8, the level expected in its first sample.
    mixer.Render(block, 2);
    mixer.SetBusGain(AudioBus::Effects, 0.5f);
    mixer.Render(block, 2);
    EXPECT_NEAR(block[0], 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(block[block.size() - 1], 0.4f);
    // Samples are interleaved, so steps of two compare neighbours on the left channel.
    for (size_t i = 2; i < block.size(); i += 2) ASSERT_LE(block[i], block[i - 2]);  // no step, no overshoot
    mixer.Render(block, 2);
    for (float s : block) ASSERT_FLOAT_EQ(s, 0.4f);
    // Master, bus and sound multiply: 0.5 * 0.5 * 0.8 = 0.2. The first block after the change
    // carries the ramp, so only the second is checked.
    mixer.SetMasterGain(0.5f);
    mixer.Render(block, 2);
    mixer.Render(block, 2);
    for (float s : block) ASSERT_FLOAT_EQ(s, 0.2f);
}

TEST(AudioMixer, VoiceGainRampsOverOneBlockThenHoldsAndIgnoresEndedVoices) {
    AudioMixer mixer;
    const SoundBuffer level = Constant(0.8f, 1.0f);
    const AudioMixer::VoiceId id = mixer.Play(level, {.gain = 0.5f});
    std::vector<float> block(Block * 2);
    mixer.Render(block, 2);
    mixer.SetVoiceGain(id, 0.25f);
    mixer.Render(block, 2);
    EXPECT_NEAR(block[0], 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(block[block.size() - 1], 0.2f);
    for (size_t i = 2; i < block.size(); i += 2) ASSERT_LE(block[i], block[i - 2]);
    mixer.Render(block, 2);
    for (float s : block) ASSERT_FLOAT_EQ(s, 0.2f);
    mixer.Stop(id);
    // Stop starts a fade rather than cutting the voice, so 0.05 s are rendered to let it run out.
    // Only then does the id below name an ended voice.
    RenderLeft(mixer, 0.05f);
    mixer.SetVoiceGain(id, 1.0f);  // ended: nothing to change, nothing revived
    mixer.Render(block, 2);
    EXPECT_EQ(Peak(block), 0.0f);
    EXPECT_EQ(mixer.playingVoices(), 0);
}

TEST(AudioMixer, LoopWrapsUntilStoppedThenFadesOut) {
    AudioMixer mixer({.stopFade = 0.01f});
    SoundBuffer ramp(Rate, 0.01f);
    // Within one pass every sample has its own value, rising from 0 towards 0.5, so a wrap that is
    // one sample early or late fails the exact comparison below. The 0.1 s rendered hold about ten
    // passes.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp.samples()[i] = 0.5f * static_cast<float>(i) / static_cast<float>(ramp.size());
    const AudioMixer::VoiceId id = mixer.Play(ramp, {.loop = true});
    ASSERT_NE(id, AudioMixer::NoVoice);
    const std::vector<float> looped = RenderLeft(mixer, 0.1f);
    for (size_t i = 0; i < looped.size(); ++i) ASSERT_EQ(looped[i], ramp.samples()[i % ramp.size()]) << i;
    mixer.Stop(id);
    const std::vector<float> after = RenderLeft(mixer, 0.05f);
    EXPECT_GT(PeakBetween(after, 0.0f, 0.005f), 0.0f);
    // The window opens just after the 0.01 s fade, at frame 484 where the fade covers 480, so
    // rounding at the boundary does not matter.
    EXPECT_EQ(PeakBetween(after, 0.0101f, 0.05f), 0.0f);
    EXPECT_EQ(mixer.playingVoices(), 0);
    mixer.Stop(id);  // an ended voice: nothing happens
    mixer.Stop(AudioMixer::NoVoice);
    EXPECT_EQ(PeakBetween(RenderLeft(mixer, 0.02f), 0.0f, 0.02f), 0.0f);
}

TEST(AudioMixer, StopBusFadesOnlyThatBus) {
    AudioMixer mixer;
    const SoundBuffer level = Constant(0.25f, 1.0f);
    // The music loops and would not end by itself, so a single voice left after 0.1 s shows that
    // StopBus ended it.
    mixer.Play(level, {.bus = AudioBus::Music, .loop = true});
    mixer.Play(level, {.bus = AudioBus::Effects});
    mixer.StopBus(AudioBus::Music);
    const std::vector<float> out = RenderLeft(mixer, 0.1f);
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
    EXPECT_EQ(mixer.playingVoices(), 1);
}

TEST(AudioMixer, VoiceLimitStealsTheOneShotNearestItsEndAndSparesLoops) {
    AudioMixer mixer({.voices = 2});
    const SoundBuffer longOne = Constant(0.1f, 1.0f), shortOne = Constant(0.2f, 0.5f),
                      newOne = Constant(0.4f, 1.0f);
    mixer.Play(longOne);
    mixer.Play(shortOne);
    mixer.Play(newOne);  // takes the short one's voice
    std::vector<float> block(Block * 2);
    mixer.Render(block, 2);
    // 0.1 + 0.4 shows the 0.5 s sound gone and the 1 s sound kept; losing the long one instead
    // would give 0.6.
    EXPECT_FLOAT_EQ(block[0], 0.5f);
    EXPECT_EQ(mixer.playingVoices(), 2);

    AudioMixer loops({.voices = 2});
    loops.Play(longOne, {.loop = true});
    loops.Play(shortOne, {.loop = true});
    loops.Play(newOne);  // every voice loops: dropped
    loops.Render(block, 2);
    EXPECT_FLOAT_EQ(block[0], 0.1f + 0.2f);

    // The fade length decides this case: after one block the stopped loop has about 0.29 s left
    // and the one-shot about 0.49 s, so the loop is nearer its end and gives up its voice.
    AudioMixer stopping({.voices = 2, .stopFade = 0.3f});
    const AudioMixer::VoiceId fading = stopping.Play(longOne, {.loop = true});
    stopping.Play(shortOne);
    stopping.Stop(fading);
    stopping.Render(block, 2);
    stopping.Play(newOne);  // the fading loop ends sooner than the one-shot
    stopping.Render(block, 2);
    EXPECT_FLOAT_EQ(block[0], 0.2f + 0.4f);
}

TEST(AudioMixer, LoudSumIsLimitedUnderTheCeilingThenQuietSoundsPassUnchanged) {
    AudioMixer mixer({.limiter = {.ceiling = 0.89f, .release = 0.1f}});
    // Unlimited, the sum would reach 0.7 + 0.7 - 0.7 + 2 * 0.6 = 1.9, more than twice the ceiling.
    const SoundBuffer loud = Constant(0.7f, 0.1f), negative = Constant(-0.7f, 0.1f);
    const SoundBuffer burst = Sine(523.0f, 0.1f, 0.6f), quiet = Sine(330.0f, 0.2f, 0.3f);
    mixer.Play(loud);
    mixer.Play(loud);
    mixer.Play(negative);
    mixer.Play(burst);
    mixer.Play(burst);
    const std::vector<float> limited = RenderLeft(mixer, 0.1f);
    EXPECT_LE(Peak(limited), 0.89f + 1e-6f);
    EXPECT_GT(Peak(limited), 0.8f);  // turned down to the ceiling, not to silence
    RenderLeft(mixer, 0.15f);        // longer than the release
    AudioMixer reference;
    reference.Play(quiet);
    mixer.Play(quiet);
    // The comparison is exact, so the limiter's gain must be back at 1 and not merely close to it;
    // a trace of the earlier reduction would show as a difference.
    const std::vector<float> after = RenderLeft(mixer, 0.2f), expected = RenderLeft(reference, 0.2f);
    EXPECT_EQ(after, expected);
}

TEST(AudioMixer, RejectsEmptyAndMismatchedSoundsAndCountsAFullQueue) {
    Engine::CaptureLogSink log;
    AudioMixer mixer;
    EXPECT_EQ(mixer.Play(SoundBuffer()), AudioMixer::NoVoice);
    const SoundBuffer wrongRate(44100, std::vector<float>(100, 0.5f));
    EXPECT_EQ(mixer.Play(wrongRate), AudioMixer::NoVoice);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "44100 Hz"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "48000 Hz"));

    // Without a Render nothing drains the queue: the excess is counted, not blocked on.
    const SoundBuffer tick = Constant(0.01f, 0.1f);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) accepted += mixer.Play(tick) != AudioMixer::NoVoice;
    // The queue takes 256 commands, so 300 plays leave 44 counted as dropped. An accepted sound
    // has only been queued: once Render drains the queue, the voice limit leaves 16 playing, and
    // there is room for the next Play.
    EXPECT_EQ(accepted, 256);
    EXPECT_EQ(mixer.droppedCommands(), 44u);
    std::vector<float> block(Block * 2);
    mixer.Render(block, 2);
    EXPECT_EQ(mixer.playingVoices(), 16);
    EXPECT_NE(mixer.Play(tick), AudioMixer::NoVoice);
}

TEST(AudioMixer, PlayingStoppingAndMixingAllocateNothing) {
    AudioMixer mixer;
    const SoundBuffer loop = Sine(110.0f, 0.5f), pop = Sine(800.0f, 0.05f);
    std::vector<float> block(Block * 2);
    // Counting starts after the mixer, sounds and block have been built, since their allocations
    // are allowed. Creating any of them later would break the zero expected below.
    HoneyTest::AllocationCounter counter;
    const AudioMixer::VoiceId hum = mixer.Play(loop, {.loop = true});
    for (int frame = 0; frame < 400; ++frame) {
        if (frame % 3 == 0) mixer.Play(pop, {.gain = 0.5f});
        if (frame % 50 == 0) mixer.SetBusMuted(AudioBus::Music, frame % 100 == 0);
        if (frame == 300) mixer.Stop(hum);
        mixer.Render(block, 2);
    }
    EXPECT_EQ(counter.count(), 0u);
    // Frame 399 is a multiple of 3, so the last pass starts a pop. It lasts about 2400 frames and
    // only 512 have been mixed, so it is still playing although the hum was stopped at frame 300.
    EXPECT_GT(mixer.playingVoices(), 0);
}

}  // namespace
