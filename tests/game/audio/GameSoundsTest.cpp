// The synthesised sound bank: every sound is audible, within full scale, one-shots fade to
// silence and loops join without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/audio/GameSounds.h"

namespace {

using Brisklet::Game::GameSound;
using Brisklet::Game::GameSounds;

TEST(GameSounds, EverySoundIsAudibleBoundedAndEndsOrLoopsCleanly) {
    // The bank is made for 48000 Hz, and each buffer must report that same rate.
    const GameSounds sounds(48000);
    for (int i = 0; i < Brisklet::Game::GameSoundCount; ++i) {
        const auto sound = static_cast<GameSound>(i);
        SCOPED_TRACE(i);
        const Engine::SoundBuffer& buffer = sounds.Get(sound);
        ASSERT_GT(buffer.size(), 0u);
        EXPECT_EQ(buffer.sampleRate(), 48000);
        EXPECT_GT(buffer.Peak(), 0.1f);
        EXPECT_LE(buffer.Peak(), 0.65f);  // headroom for a few sounds at once
        const std::span<const float> s = buffer.samples();
        if (GameSounds::IsLoop(sound)) {
            EXPECT_GE(buffer.duration(), 0.9f);
            // When a loop wraps, its last sample is followed by its first, so their difference is
            // the jump heard at the join.
            EXPECT_LT(std::fabs(s.front() - s.back()), 0.05f);
        } else {
            EXPECT_LT(buffer.duration(), 2.0f);
            // A one-shot simply stops after its last sample, so that sample has to be near zero or
            // the end would click.
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
        }
    }
    // The music lengths are pinned to a millisecond: 48 * 60 / 90 = 32 s here, and about 27.69 s
    // with 104 below.
    EXPECT_NEAR(sounds.Get(GameSound::Music).duration(), 48 * 60.0f / 90.0f, 1e-3f);
    EXPECT_NEAR(sounds.Get(GameSound::LateMusic).duration(), 48 * 60.0f / 104.0f, 1e-3f);
}

TEST(GameSounds, EverySoundHasItsOwnBufferAndASilentBankMakesNone) {
    const GameSounds sounds(8000);
    const GameSounds silent(8000, true);
    std::set<const Engine::SoundBuffer*> buffers;
    for (int i = 0; i < Brisklet::Game::GameSoundCount; ++i) {
        // Collects addresses, not contents: two sounds that shared one buffer would leave the set
        // smaller than GameSoundCount. A silent bank still returns a buffer for every sound, but
        // an empty one.
        buffers.insert(&sounds.Get(static_cast<GameSound>(i)));
        EXPECT_EQ(silent.Get(static_cast<GameSound>(i)).size(), 0u) << i;
    }
    EXPECT_EQ(buffers.size(), static_cast<size_t>(Brisklet::Game::GameSoundCount));  // none left unregistered
}

}  // namespace
