// Level progression as the analytics file of a real headless run records it:
// starts, completions, the failure reported at shutdown, and the wire names.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "sdk/AnalyticsWrapper.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::SDK::AnalyticsWrapper;
using Brisklet::Tavoro::Common::LevelStartEvent;
using Brisklet::Tavoro::Common::LevelManagement::Events::LevelCompletedEvent;
using Strings = std::vector<std::string>;

class AnalyticsWrapperTest : public HoneyTest::SdkFixture {
protected:
    // Emits straight on the bus with no sender, so the wrapper is driven without a level being
    // loaded. The index serves as both arguments of the event.
    void LevelStart(int index) {
        Bus::EventBus<LevelStartEvent>::Emit(nullptr, LevelStartEvent(index, index));
    }
    void LevelCompleted(int index, bool won) {
        Bus::EventBus<LevelCompletedEvent>::Emit(nullptr, LevelCompletedEvent(index, index, won, 0));
    }
};

struct Action {
    enum Kind { Start, Win, Lose } kind;
    int index;
};

struct Case {
    const char* name;
    std::vector<Action> actions;
    Strings expected;  // after shutdown
};

TEST_F(AnalyticsWrapperTest, ProgressionEventsUpToShutdownFollowTheLevelEvents) {
    // Names are one above the index, so Start 2 is expected as level_003. A level still open at
    // shutdown gets a fail line. In "restarted", the start of index 1 takes the place of the open
    // index 0, which gets no closing line, so only level_002 fails.
    const std::vector<Case> cases = {
        {"won", {{Action::Start, 0}, {Action::Win, 0}}, {"start level_001", "complete level_001"}},
        {"lost", {{Action::Start, 2}, {Action::Lose, 2}}, {"start level_003", "fail level_003"}},
        {"quit during 3", {{Action::Start, 3}}, {"start level_004", "fail level_004"}},
        {"quit during 0", {{Action::Start, 0}}, {"start level_001", "fail level_001"}},
        {"restarted",
         {{Action::Start, 0}, {Action::Start, 1}},
         {"start level_001", "start level_002", "fail level_002"}},
        {"won then quit",
         {{Action::Start, 5}, {Action::Win, 5}, {Action::Start, 6}},
         {"start level_006", "complete level_006", "start level_007", "fail level_007"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs append to the same file, so without this the lines of earlier cases would turn up
        // in Progression().
        std::filesystem::remove_all(DataFolder());
        Restart();
        Start();
        for (const Action& a : c.actions) {
            if (a.kind == Action::Start)
                LevelStart(a.index);
            else
                LevelCompleted(a.index, a.kind == Action::Win);
            runtime->Step();
        }
        // Must come before the file is read: the fail line of a level left open is expected only
        // once the runtime has ended.
        Shutdown();
        EXPECT_EQ(Progression(), c.expected);
    }
}

TEST_F(AnalyticsWrapperTest, EventsReachTheFileAtTheEndOfTheirFrameAndRunsAppend) {
    Start();
    LevelStart(0);
    runtime->Step();
    EXPECT_EQ(Progression(), (Strings{"start level_001"}));  // before any shutdown
    Restart();
    Start();
    // No frame is stepped between these two events and Shutdown(), so their lines show that ending
    // the runtime also writes out what is still waiting. The fail line for level_001 comes from
    // Restart(), which ended the first run with index 0 open.
    LevelStart(1);
    LevelCompleted(1, true);
    Shutdown();
    EXPECT_EQ(Progression(),
              (Strings{"start level_001", "fail level_001", "start level_002", "complete level_002"}));
    EXPECT_EQ(SessionStarts(), 2);
}

TEST(AnalyticsProgressionName, IsTheOneBasedIndexInAtLeastThreeDigits) {
    // The padding counts digits without the sign: -2 becomes -1 and is written as -001. The
    // largest int must give 2147483648, so the one has to be added in a type wider than 32 bits.
    for (auto [index, name] : {std::pair{0, "level_001"},
                               {41, "level_042"},
                               {998, "level_999"},
                               {999, "level_1000"},
                               {-2, "level_-001"},
                               {-11, "level_-010"},
                               {-1001, "level_-1000"},
                               {2147483647, "level_2147483648"}})
        EXPECT_EQ(AnalyticsWrapper::ProgressionName(index), name);
}

}  // namespace
