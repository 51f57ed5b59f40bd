// A machine of recording states, stepped frame by frame: which state runs, and
// the order of enable, enter, disable and exit around each transition.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/flow/StateMachine.h"

namespace {

using Brisklet::Tavoro::StateMachine::State;
using Brisklet::Tavoro::StateMachine::StateMachine;
using Engine::GameObject;
using Moments = std::vector<std::string>;

Moments g_moments;

// Logs its own callbacks along with the enabled flag, so the tests can see whether the machine
// switches a state on or off before or after calling it.
class RecordingState : public State {
public:
    std::string label;
    /// A state this one's OnExit transitions to, once.
    State* exitTo = nullptr;
    void Update() override { g_moments.push_back(label + ":update"); }

protected:
    void OnEnter() override { g_moments.push_back(label + ":enter" + (enabled() ? "(on)" : "(off)")); }
    void OnExit() override {
        // StateMachine is the member inherited from State here, not the type. During an exit it
        // already reports the state being moved to, which the log shows after the arrow. The cast
        // below holds because the tests put only RecordingStates into a machine.
        const State* current = StateMachine->CurrentState();
        const std::string next = current ? static_cast<const RecordingState*>(current)->label : "none";
        g_moments.push_back(label + ":exit" + (enabled() ? "(on)" : "(off)") + "->" + next);
        // The target is cleared before the transition starts, so leaving this state again later
        // does not repeat the detour.
        if (State* target = std::exchange(exitTo, nullptr)) StateMachine->TransitionTo(*target);
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    // Created inactive so that Activate can fill the list of states before the machine wakes. It
    // has to be declared before the states and the machine, whose initialisers add components to
    // it.
    GameObject* go = GameObject::Create("Machine", nullptr, false);
    RecordingState* a = AddState("A");
    RecordingState* b = AddState("B");
    RecordingState* c = AddState("C");
    StateMachine* machine = go->AddComponent<StateMachine>();

    void SetUp() override { g_moments.clear(); }
    RecordingState* AddState(const char* label) {
        auto* state = go->AddComponent<RecordingState>();
        state->label = label;
        return state;
    }
    void Activate(std::vector<Engine::Ref<State>> states) {
        machine->states = std::move(states);
        go->SetActive(true);
    }
    Moments Take() { return std::exchange(g_moments, {}); }
};

TEST_F(StateMachineTest, EntersTheFirstStateAtTheFirstFrameAndOnlyItRuns) {
    Activate({a, b, c});
    // Activation switches all states off but enters none; the first one waits for the first frame,
    // where its enter and its first update both happen.
    EXPECT_FALSE(a->enabled() || b->enabled() || c->enabled());
    EXPECT_TRUE(Take().empty());
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"A:enter(on)", "A:update"}));
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"A:update"}));
    EXPECT_EQ(machine->CurrentState(), a);
}

TEST_F(StateMachineTest, ATransitionFromOnExitEntersItsTargetOnceAndSkipsThePendingOne) {
    Activate({a, b, c});
    runtime.Step();
    Take();
    // Sets up a transition inside a transition. The machine moves from A to B and calls A's
    // OnExit, which goes on to C. C is entered within that nested call, and the outer one must
    // then enter neither B nor C again.
    a->exitTo = c;
    machine->TransitionToNextState();
    EXPECT_EQ(Take(), (Moments{"A:exit(off)->B", "C:enter(on)"}));
    EXPECT_EQ(machine->CurrentState(), c);
    EXPECT_FALSE(a->enabled() || b->enabled());
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"C:update"}));
    // C is last in the list at index 2, so the next state is index 0, A.
    machine->TransitionToNextState();
    EXPECT_EQ(Take(), (Moments{"C:exit(off)->A", "A:enter(on)"}));
}

TEST_F(StateMachineTest, TransitionLeavesTheOldStateAfterMovingTheIndexThenEntersTheNew) {
    Activate({a, b, c});
    runtime.Step();
    Take();
    machine->TransitionToNextState();
    // "(off)" and "->B" show that A is disabled and the index moved before OnExit runs, so code in
    // OnExit sees the new state as the current one.
    EXPECT_EQ(Take(), (Moments{"A:exit(off)->B", "B:enter(on)"}));
    machine->TransitionToNextState();
    machine->TransitionToNextState();  // C wraps to A
    EXPECT_EQ(Take(), (Moments{"B:exit(off)->C", "C:enter(on)", "C:exit(off)->A", "A:enter(on)"}));
    machine->TransitionAt(0);  // the current state is left and entered again
    EXPECT_EQ(Take(), (Moments{"A:exit(off)->A", "A:enter(on)"}));
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"A:update"}));
    EXPECT_TRUE(a->enabled());
    EXPECT_FALSE(b->enabled() || c->enabled());
}

TEST_F(StateMachineTest, TransitionToPicksTheFirstOccurrenceAndRefusesAStrangerUntouched) {
    Activate({a, b, c, b});
    runtime.Step();
    // B stands at index 1 and index 3. From 1 the next state is C; had index 3 been picked, the
    // next step would wrap round to A.
    machine->TransitionTo(*b);
    machine->TransitionToNextState();
    EXPECT_EQ(machine->CurrentState(), c);  // from index 1, not 3

    // Sits on the same object but is not in the machine's list, and the list is what counts.
    RecordingState* stranger = AddState("X");
    Take();
    try {
        machine->TransitionTo(*stranger);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Given State does not exist in StateMachine!");
    }
    // The list has four entries, so 4 is the first index past the end, and -1 lies just below the
    // start.
    EXPECT_THROW(machine->TransitionAt(4), std::out_of_range);
    EXPECT_THROW(machine->TransitionAt(-1), std::out_of_range);
    // A refused transition must be rejected before anything is left: no callback ran, and C is
    // still current and enabled.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine->CurrentState(), c);
    EXPECT_TRUE(c->enabled());
}

TEST_F(StateMachineTest, DisablingLeavesTheCurrentStateAndEnablingReentersIt) {
    Activate({a, b, c});
    runtime.Step();
    machine->TransitionToNextState();
    Take();
    machine->SetEnabled(false);
    // Disabling exits the state but keeps the index, hence B after the arrow, and so the machine
    // knows where to resume.
    EXPECT_EQ(Take(), (Moments{"B:exit(off)->B"}));
    runtime.Step();
    EXPECT_TRUE(Take().empty());
    // The first frame is already past, so the state is entered again at once, without waiting for
    // a step.
    machine->SetEnabled(true);
    EXPECT_EQ(Take(), (Moments{"B:enter(on)"}));
}

TEST_F(StateMachineTest, DisablingBeforeTheFirstFrameExitsUnenteredAndReenablingWaitsForTheFrame) {
    Activate({a, b, c});
    machine->SetEnabled(false);
    // OnExit comes although OnEnter never ran, so a state's OnExit must not rely on what its
    // OnEnter sets up.
    EXPECT_EQ(Take(), (Moments{"A:exit(off)->A"}));
    machine->SetEnabled(true);
    // Before the first frame, enabling enters nothing; the step below does, and it enters A just
    // once.
    EXPECT_TRUE(Take().empty());
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"A:enter(on)", "A:update"}));
}

TEST_F(StateMachineTest, AnEmptyMachineRunsWithoutAState) {
    auto* empty = GameObject::Create("Empty")->AddComponent<StateMachine>();
    // Starting, disabling and enabling must all cope with an empty list. Only an explicit
    // transition throws, as there is no index it could move to.
    runtime.Step();
    empty->SetEnabled(false);
    empty->SetEnabled(true);
    EXPECT_EQ(empty->CurrentState(), nullptr);
    EXPECT_THROW(empty->TransitionToNextState(), std::out_of_range);
}

}  // namespace
