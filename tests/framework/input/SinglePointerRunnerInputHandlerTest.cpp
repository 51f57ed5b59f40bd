// The single-pointer runner handler driven through the event system: one
// tracked finger, drags in inches, the closing drag, listeners joining and
// leaving mid-gesture, disabling mid-gesture.
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using Strings = std::vector<std::string>;

class RunnerInputTest : public HoneyTest::InputFixture {};

// The expected values imply 160 pixels to the inch: x goes from 100 to 420, so 320 / 160 = 2.00,
// and y from 200 to 40, so -160 / 160 = -1.00. The second drag still shows 2.00, because each is
// measured from the press and not from the previous move.
TEST_F(RunnerInputTest, DragIsTheDistanceFromThePressInInchesAndTheReleaseRepeatsIt) {
    Listener("a");
    Press(1, {100, 200});
    EXPECT_TRUE(handler->Input());
    Move(1, {420, 200});
    Move(1, {420, 40});
    EXPECT_EQ(Take(), (Strings{"a start", "a drag 2.00,0.00", "a drag 2.00,-1.00"}));
    Release(1, {420, 40});
    EXPECT_FALSE(handler->Input());
    EXPECT_EQ(Take(), (Strings{"a drag 2.00,-1.00", "a end"}));
}

TEST_F(RunnerInputTest, OnlyTheFirstFingerIsTrackedUntilItIsReleased) {
    Listener("a");
    Press(1, {100, 100});
    Press(2, {500, 500});
    // These 160 pixels would record a drag of 1.00,0.00 if the second finger were tracked.
    Move(2, {660, 500});
    Release(2, {660, 500});
    EXPECT_TRUE(handler->Input());
    EXPECT_EQ(Take(), (Strings{"a start"}));
    Move(1, {260, 100});
    Release(1, {260, 100});
    EXPECT_EQ(Take(), (Strings{"a drag 1.00,0.00", "a drag 1.00,0.00", "a end"}));
    Press(2, {500, 500});  // after the release either finger may start a gesture
    Move(2, {500, 580});
    EXPECT_EQ(Take(), (Strings{"a start", "a drag 0.00,0.50"}));
}

// On release each listener gets its closing drag and its end before the next one is called, so the
// calls are grouped by listener and not by event.
TEST_F(RunnerInputTest, ListenersAreCalledFromTheLastAddedToTheFirst) {
    Listener("a");
    Listener("b");
    Press(1, {100, 100});
    Release(1, {100, 100});
    EXPECT_EQ(Take(),
              (Strings{"b start", "a start", "b drag 0.00,0.00", "b end", "a drag 0.00,0.00", "a end"}));
}

TEST_F(RunnerInputTest, ListenersJoiningOrLeavingMidGestureStillGetStartAndEnd) {
    auto* a = Listener("a");
    Press(1, {100, 100});
    // Joining during a gesture brings the start at once, before any further move, but later drags
    // still count from the press: 80 pixels give 0.50.
    auto* late = Listener("late");
    Move(1, {180, 100});
    // Removal during a gesture sends the end at once and without a closing drag.
    handler->RemoveListener(a);
    Move(1, {260, 100});
    EXPECT_EQ(Take(), (Strings{"a start", "late start", "late drag 0.50,0.00", "a drag 0.50,0.00", "a end",
                               "late drag 1.00,0.00"}));
    Release(1, {260, 100});
    handler->RemoveListener(late);  // no gesture: no end
    EXPECT_EQ(Take(), (Strings{"late drag 1.00,0.00", "late end"}));
}

TEST_F(RunnerInputTest, DisablingMidGestureClosesItWithAZeroDrag) {
    Listener("a");
    Press(1, {100, 100});
    Move(1, {420, 100});
    handler->SetEnabled(false);
    EXPECT_FALSE(handler->Input());
    Release(1, {420, 100});  // the event system's release is no longer for a tracked pointer
    EXPECT_EQ(Take(), (Strings{"a start", "a drag 2.00,0.00", "a drag 0.00,0.00", "a end"}));
}

TEST_F(RunnerInputTest, AListenerMayRemoveItselfWhileCalledAndDestroyedOnesAreSkipped) {
    struct Leaver : HoneyTest::RecordingListener {
        void OnInputStart() override {
            RecordingListener::OnInputStart();
            // The removal happens while the handler is going through its listeners, so the leaver
            // gets its end right after its start and the earlier listener must still be reached.
            Engine::GameObject::Find("DragArea")
                ->GetComponent<Brisklet::Common::Input::SinglePointerRunnerInputHandler>()
                ->RemoveListener(this);
        }
    };
    Listener("a");
    auto* gone = Listener("gone");
    Listener<Leaver>("leaver");
    // The destroyed listener is never removed from the handler, which has to skip it by itself.
    Engine::Object::DestroyImmediate(&gone->gameObject());
    Press(1, {100, 100});
    Release(1, {100, 100});
    EXPECT_EQ(Take(), (Strings{"leaver start", "leaver end", "a start", "a drag 0.00,0.00", "a end"}));
}

}  // namespace
