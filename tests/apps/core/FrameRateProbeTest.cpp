// The draw quality the browser game picks from its first frames: the loading frames are left out,
// each window's median (not its mean) decides, and the tier steps down one window at a time until a
// window holds 30 frames a second or the lowest tier is reached.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/honeyvac/core/FrameRateProbe.h"

namespace {

using HoneyVac::FrameRateProbe;

constexpr int Skip = FrameRateProbe::SkippedFrames;
constexpr int Settle = FrameRateProbe::SettleFrames;
constexpr int Window = FrameRateProbe::MeasuredFrames;

struct ProbeCase {
    const char* what;
    std::vector<std::pair<int, float>> frames;  // runs of (count, seconds)
    std::string tier;
    bool settled;
};

TEST(FrameRateProbeTest, PicksTheTierItsFramesHold) {
    const std::vector<ProbeCase> cases = {
        {"a fast machine stays high", {{Skip + Window, 0.016f}}, "high", true},
        {"slow loading frames are left out", {{Skip, 1.0f}, {Window, 0.016f}}, "high", true},
        {"the median decides, not the mean",
         {{Skip, 0.016f}, {Window / 2 - 1, 0.2f}, {Window / 2 + 1, 0.016f}},
         "high",
         true},
        {"one slow window steps down and measures again", {{Skip + Window, 0.04f}}, "medium", false},
        {"a lowered tier that holds settles",
         {{Skip + Window, 0.04f}, {Settle + Window, 0.02f}},
         "medium",
         true},
        {"the frames right after a change are left out",
         {{Skip + Window, 0.04f}, {Settle, 1.0f}, {Window, 0.02f}},
         "medium",
         true},
        {"a slow machine ends at the lowest tier",
         {{Skip + Window, 0.05f}, {Settle + Window, 0.05f}},
         "low",
         true},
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

TEST(FrameRateProbeTest, SaysWhenAWindowEndedAndStopsOnceSettled) {
    FrameRateProbe probe;
    std::vector<int> decisions;
    for (int frame = 1; frame <= 3 * (Skip + Window); ++frame)
        if (probe.AddFrame(0.05f)) decisions.push_back(frame);
    EXPECT_EQ(decisions, (std::vector<int>{Skip + Window, Skip + Window + Settle + Window}));
    EXPECT_NEAR(probe.LastMedianSeconds(), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(probe.Current().renderScale, FrameRateProbe::Tiers.back().renderScale);
}

}  // namespace
