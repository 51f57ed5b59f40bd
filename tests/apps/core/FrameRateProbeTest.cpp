// The draw quality the browser game picks from its first frames: the loading frames are left out,
// each window's median (not its mean) decides, the tier steps down whenever a window misses 30 frames
// a second, also after a calm start, and a tier is final once it held twenty windows in a row; when
// even the lowest is too slow, the probe goes back up past every step that bought no time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/honeyvac/core/FrameRateProbe.h"
#include "engine/ui/DrawQuality.h"

namespace {

using HoneyVac::FrameRateProbe;

constexpr int Skip = FrameRateProbe::SkippedFrames;
constexpr int Settle = FrameRateProbe::SettleFrames;
constexpr int Window = FrameRateProbe::MeasuredFrames;
constexpr int Hold = FrameRateProbe::WindowsToSettle * Window;

struct ProbeCase {
    const char* what;
    std::vector<std::pair<int, float>> frames;  // runs of (count, seconds)
    std::string tier;
    bool settled;
};

TEST(FrameRateProbeTest, PicksTheTierItsFramesHold) {
    const std::vector<ProbeCase> cases = {
        {"a fast machine stays high", {{Skip + Hold, 0.016f}}, "high", true},
        {"a tier is final only after it held long enough", {{Skip + Hold - Window, 0.016f}}, "high", false},
        {"slow loading frames are left out", {{Skip, 1.0f}, {Hold, 0.016f}}, "high", true},
        {"the median decides, not the mean",
         {{Skip, 0.016f}, {Window / 2 - 1, 0.2f}, {Window / 2 + 1, 0.016f}, {Hold - Window, 0.016f}},
         "high",
         true},
        {"one slow window steps down and measures again", {{Skip + Window, 0.04f}}, "medium", false},
        {"slow play after a calm start screen steps down",
         {{Skip + 3 * Window, 0.016f}, {Window, 0.04f}},
         "medium",
         false},
        {"a lowered tier that holds settles",
         {{Skip + Window, 0.04f}, {Settle + Hold, 0.02f}},
         "medium",
         true},
        {"the frames right after a change are left out",
         {{Skip + Window, 0.04f}, {Settle, 1.0f}, {Hold, 0.02f}},
         "medium",
         true},
        {"a slow machine whose frames each step speeds up ends at the lowest tier",
         {{Skip + Window, 0.06f}, {Settle + Window, 0.05f}, {Settle + Window, 0.045f}},
         "low",
         true},
        {"steps that buy no time are taken back once the lowest tier is too slow too",
         {{Skip + Window, 0.05f}, {Settle + Window, 0.049f}, {Settle + Window, 0.049f}},
         "high",
         true},
        {"a step that buys nothing does not stop the walk: the lowest may still pay",
         {{Skip + Window, 0.05f}, {Settle + Window, 0.049f}, {Settle + Hold, 0.02f}},
         "low",
         true},
        {"nor when the lowest is still too slow but clearly faster",
         {{Skip + Window, 0.05f}, {Settle + Window, 0.049f}, {Settle + Window, 0.03f}},
         "low",
         true},
        {"the last step alone can be taken back",
         {{Skip + Window, 0.06f}, {Settle + Window, 0.05f}, {Settle + Window, 0.05f}},
         "medium",
         true},
        {"slow play after a tier held is no verdict on the step: it steps down again",
         {{Skip + Window, 0.04f}, {Settle + 2 * Window, 0.02f}, {Window, 0.04f}},
         "low",
         false},
        {"a window not yet full decides nothing", {{Skip + Window - 1, 0.05f}}, "high", false},
    };
    for (const ProbeCase& c : cases) {
        FrameRateProbe probe;
        for (const auto& [count, seconds] : c.frames)
            for (int i = 0; i < count; ++i) probe.AddFrame(seconds);
        EXPECT_EQ(probe.Current().name, c.tier) << c.what;
        EXPECT_EQ(probe.Settled(), c.settled) << c.what;
    }
}

// The frames at which AddFrame said the tier went down or settled, over `frames` frames of `seconds`.
std::vector<int> Decisions(FrameRateProbe& probe, int frames, float seconds) {
    std::vector<int> at;
    for (int frame = 1; frame <= frames; ++frame)
        if (probe.AddFrame(seconds)) at.push_back(frame);
    return at;
}

TEST(FrameRateProbeTest, SaysWhenTheTierChangedOrSettledAndNothingAfter) {
    // Frames no tier changes: down to the lowest, then back up to the first, final.
    FrameRateProbe slow;
    const int step = Settle + Window;
    EXPECT_EQ(Decisions(slow, 2 * (Skip + Hold), 0.05f),
              (std::vector<int>{Skip + Window, Skip + Window + step, Skip + Window + 2 * step}));
    EXPECT_NEAR(slow.LastMedianSeconds(), 0.05f, 1e-6f);
    EXPECT_STREQ(slow.Current().name, FrameRateProbe::Tiers.front().name);
    EXPECT_TRUE(slow.Settled());
    FrameRateProbe fast;
    EXPECT_EQ(Decisions(fast, 2 * (Skip + Hold), 0.016f), (std::vector<int>{Skip + Hold}));
}

TEST(FrameRateProbeTest, ATierIsFoundByNameAndSetsBothShares) {
    float lastShare = 2.0f;
    for (const FrameRateProbe::Tier& tier : FrameRateProbe::Tiers) {
        EXPECT_EQ(FrameRateProbe::Named(tier.name), &tier);
        EXPECT_LT(tier.particleShare, lastShare) << tier.name << ": every lower tier makes fewer particles";
        lastShare = tier.particleShare;
        tier.Apply();
        EXPECT_EQ(Engine::DrawQuality::name(), tier.name);
        EXPECT_FLOAT_EQ(Engine::DrawQuality::renderScale(), tier.renderScale);
        EXPECT_FLOAT_EQ(Engine::DrawQuality::particleShare(), tier.particleShare);
    }
    EXPECT_EQ(FrameRateProbe::Named("ultra"), nullptr);
    EXPECT_EQ(FrameRateProbe::Named(""), nullptr);
    Engine::DrawQuality::Reset();
}

}  // namespace
