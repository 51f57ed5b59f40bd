/*
 * Runs components that act once at a chosen moment of their life, and the global routine host,
 * against a live runtime. The runtime is created first in each test, and objects then pass through
 * activation and stepped frames. CountingAction records when its action ran, while AddAction fixes
 * the moment before the object becomes active, since the earliest moments would otherwise be over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/modules/DestroyOnInit.h"
#include "framework/modules/GlobalBehaviourSurrogate.h"
#include "framework/modules/InitActionBehaviour.h"
#include "framework/modules/RoutineStarters.h"

namespace Utility = Brisklet::Tavoro::Common::Utility;
using Utility::ComponentInitEventType;

namespace {

struct CountingAction : Utility::InitActionBehaviour {
    int performed = 0;
    // Number of updates seen before the first action; -1 means that the action has not run.
    int updatesBefore = -1;
    int updates = 0;
    void Update() override { ++updates; }

protected:
    void PerformAction() override {
        // The increment is postfix, so the update count is kept for the first action and later
        // ones leave it alone.
        if (performed++ == 0) updatesBefore = updates;
    }
};

// Adds the component to an inactive object so actionTime is set before any moment.
CountingAction* AddAction(Engine::GameObject*& holder, ComponentInitEventType moment) {
    holder = Engine::GameObject::Create("Holder", nullptr, false);
    auto* action = holder->AddComponent<CountingAction>();
    action->actionTime = moment;
    holder->SetActive(true);
    return action;
}

TEST(InitAction, EachMomentRunsTheActionWhenItMatches) {
    Engine::Runtime runtime;
    Engine::GameObject* holder = nullptr;
    CountingAction* created = AddAction(holder, ComponentInitEventType::Created);
    CountingAction* enabled = AddAction(holder, ComponentInitEventType::Enabled);
    CountingAction* started = AddAction(holder, ComponentInitEventType::Started);
    // Created and Enabled have already fired inside SetActive, while Started waits for a frame.
    EXPECT_EQ(created->performed, 1);
    EXPECT_EQ(enabled->performed, 1);
    EXPECT_EQ(started->performed, 0);
    // Two off-on cycles before any frame: the enabled action goes from 1 to 3, and the created one
    // stays at 1.
    for (int i = 0; i < 2; ++i) {
        enabled->SetEnabled(false);
        enabled->SetEnabled(true);
        created->SetEnabled(false);
        created->SetEnabled(true);
    }
    runtime.StepFrames(3);
    EXPECT_EQ(enabled->performed, 3);  // once per enabling
    EXPECT_EQ(created->performed, 1);
    EXPECT_EQ(started->performed, 1);
    EXPECT_EQ(started->updatesBefore, 0);  // before its first Update
}

TEST(InitAction, DestroyOnInitRemovesItsObjectAtTheEndOfTheFirstFrame) {
    Engine::Runtime runtime;
    Engine::CaptureLogSink capture;
    auto* doomed = Engine::GameObject::Create("Doomed");
    doomed->AddComponent<Utility::DestroyOnInit>();
    // Turns false once the object is destroyed, where the raw pointer would dangle.
    Engine::Ref<Engine::GameObject> ref = doomed;
    EXPECT_TRUE(ref);
    runtime.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "DestroyOnInit: calling Destroy on Doomed gameObject."));

    auto* now = Engine::GameObject::Create("Now");
    // Setting this after the component was added is early enough, because it is read in Start,
    // which runs in the next step.
    now->AddComponent<Utility::DestroyOnInit>()->immediate = true;
    Engine::Ref<Engine::GameObject> nowRef = now;
    runtime.Step();  // Start destroys the object at once
    EXPECT_FALSE(nowRef);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                 "DestroyOnInit: calling DestroyImmediate on Now gameObject."));
}

// Never finishes by itself. It holds the counter by reference, so the counter must live as long as
// the routine is being resumed.
Engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Engine::NextFrame();
    }
}

TEST(Surrogates, GlobalSurrogateHostsRoutinesAcrossRequests) {
    Engine::Runtime runtime;
    int frames = 0;
    Utility::Extensions::StartRoutineInGlobalSurrogate(CountFrames(frames));
    Utility::GlobalBehaviourSurrogate* first = Utility::GlobalBehaviourSurrogate::Instance();
    EXPECT_EQ(Utility::GlobalBehaviourSurrogate::Instance(), first);
    runtime.StepFrames(3);
    // One count from starting the routine plus one for each of the three frames.
    EXPECT_EQ(frames, 4);
}

}  // namespace
