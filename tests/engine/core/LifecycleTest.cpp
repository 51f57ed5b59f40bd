// Records every moment a set of behaviours receives and compares the list with
// the documented order (Behaviour.h).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Runtime;

// Shared by all recorders, so the order of entries is the order of calls across objects. Entries
// have the form "tag:moment", such as "a:Update".
std::vector<std::string> g_moments;

// Overrides each moment under test just to record it; the two switches add a deferred destruction
// in Update and a throw in one chosen moment.
class Recorder : public Engine::Behaviour {
public:
    std::string tag = "?";
    bool destroySelfInUpdate = false;
    std::string throwIn;  // a moment that throws after it is recorded
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        // The destruction is deferred, so this recorder still receives LateUpdate in the same
        // frame.
        if (destroySelfInUpdate) Engine::Object::Destroy(&gameObject());
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // The entry is written before the throw, so a failing moment still appears in the list. With
    // tag "p" and throwIn "OnDisable" it records "p:OnDisable" and then throws "p failed".
    void Log(const char* moment) {
        g_moments.push_back(tag + ":" + moment);
        if (throwIn == moment) throw std::runtime_error(tag + " failed");
    }
};

// On an active object Awake and OnEnable run inside AddComponent, before the tag is set, and are
// recorded under "?". Tests that use active objects call Take() afterwards to drop these entries;
// on an inactive object the later moments carry the right tag.
Recorder* AddRecorder(GameObject* go, const std::string& tag) {
    auto* r = go->AddComponent<Recorder>();
    r->tag = tag;
    return r;
}

class LifecycleTest : public ::testing::Test {
protected:
    // 50 fps frames with a 1/50 s fixed step: exactly one fixed step per frame.
    Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    void SetUp() override { g_moments.clear(); }
    // Returns the list and leaves it empty, so each comparison sees only what happened since the
    // previous Take().
    std::vector<std::string> Take() { return std::exchange(g_moments, {}); }
};

using Moments = std::vector<std::string>;

TEST_F(LifecycleTest, AddToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Moments{"?:Awake", "?:OnEnable"}));  // tag set after the moments ran
    r->tag = "a";
    runtime.Step();
    // Start waits for the first frame and comes ahead of that frame's FixedUpdate; the second
    // frame has no Start.
    EXPECT_EQ(Take(), (Moments{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* parent = GameObject::Create("P", nullptr, false);
    // The child's own flag is active, but it sleeps as long as its parent is inactive.
    GameObject* child = GameObject::Create("C", &parent->transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    runtime.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // The parent gets both of its moments before the child gets its first one.
    EXPECT_EQ(Take(), (Moments{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Moments{"p:OnDisable", "c:OnDisable"}));
    parent->SetActive(true);
    // Awake isn't repeated on the second activation.
    EXPECT_EQ(Take(), (Moments{"p:OnEnable", "c:OnEnable"}));
    runtime.Step();
    // A frame goes phase by phase over all objects, parent before child here, and doesn't finish
    // one object before the next.
    EXPECT_EQ(Take(), (Moments{"p:Start", "c:Start", "p:FixedUpdate", "c:FixedUpdate", "p:Update", "c:Update",
                               "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildOfActivatedParentStaysAsleep) {
    GameObject* parent = GameObject::Create("P", nullptr, false);
    GameObject* child = GameObject::Create("C", &parent->transform(), false);
    AddRecorder(child, "c");
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    // The child's own flag is off, so activating the parent isn't enough to wake it.
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, EnableDisableCallsMomentsExactlyOnTransitions) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = AddRecorder(go, "a");
    Take();
    r->SetEnabled(true);  // already enabled: nothing
    r->SetEnabled(false);
    r->SetEnabled(false);
    r->SetEnabled(true);
    // Four calls make only two real changes, so two moments are recorded.
    EXPECT_EQ(Take(), (Moments{"a:OnDisable", "a:OnEnable"}));
    go->SetActive(false);
    r->SetEnabled(false);  // inactive object: no moment now
    go->SetActive(true);   // still disabled: nothing
    // This one entry comes from deactivating the object. Disabling the component afterwards and
    // reactivating the object add nothing.
    EXPECT_EQ(Take(), (Moments{"a:OnDisable"}));
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Moments{"a:OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnlyWhileEnabledAndOnlyOnce) {
    GameObject* go = GameObject::Create("A");
    Recorder* r = AddRecorder(go, "a");
    r->SetEnabled(false);
    Take();
    // Two frames show that a disabled component isn't started late either; Start stays pending
    // until it is enabled.
    runtime.StepFrames(2);
    EXPECT_TRUE(Take().empty());  // disabled before its first frame: no Start, no Update
    r->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    r->SetEnabled(false);
    r->SetEnabled(true);
    runtime.Step();
    // Switching off and on again repeats OnEnable but not Start.
    EXPECT_EQ(Take(), (Moments{"a:OnDisable", "a:OnEnable", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentStillGetsAwake) {
    GameObject* go = GameObject::Create("A", nullptr, false);
    Recorder* r = AddRecorder(go, "a");
    r->SetEnabled(false);
    go->SetActive(true);
    // Awake depends only on the object being active, while OnEnable also needs the component to be
    // enabled.
    EXPECT_EQ(Take(), (Moments{"a:Awake"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    AddRecorder(a, "a")->destroySelfInUpdate = true;
    AddRecorder(b, "b");
    Engine::Ref<GameObject> refA(a);
    Take();
    runtime.Step();
    // The destroyed object finishes the frame with its LateUpdate; its OnDisable and OnDestroy
    // come after the last LateUpdate of all objects.
    EXPECT_EQ(Take(), (Moments{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                               "a:LateUpdate", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    // The reference reads as null once its object is destroyed, so it can be checked where the raw
    // pointer a can't be used any more.
    EXPECT_EQ(refA, nullptr);
    runtime.Step();
    EXPECT_EQ(Take(), (Moments{"b:FixedUpdate", "b:Update", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyParentDisablesThenDestroysWholeTree) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    GameObject* sleeping = GameObject::Create("S", &parent->transform(), false);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    AddRecorder(sleeping, "s");  // never awoken: no OnDestroy
    Engine::Ref<GameObject> childRef(child);
    Take();
    Engine::Object::DestroyImmediate(parent);
    // The whole tree is disabled before anything in it gets OnDestroy, and both passes go from
    // parent to child.
    EXPECT_EQ(Take(), (Moments{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(childRef, nullptr);
}

// Uses no fixture because the runtime has to end inside the test, so that the moments of its
// shutdown can be compared. The log sink is declared outside the block and outlives the runtime,
// so it catches the errors of the shutdown too.
TEST(LifecycleTeardown, ThrowingDestroyMomentsAreLoggedWithTheComponentAndDestructionGoesOn) {
    Engine::CaptureLogSink log;
    g_moments.clear();
    {
        Runtime runtime{{.frameTime = 0.02f}};
        AddRecorder(GameObject::Create("Other"), "o");  // the roots go last-created first
        GameObject* parent = GameObject::Create("Parent");
        GameObject* child = GameObject::Create("Child", &parent->transform());
        AddRecorder(parent, "p")->throwIn = "OnDisable";
        AddRecorder(child, "c")->throwIn = "OnDestroy";
        Recorder* lone = AddRecorder(GameObject::Create("Lone"), "l");
        lone->throwIn = "OnDisable";
        g_moments.clear();
        // Only the component goes and its object stays, so at shutdown Lone has nothing left to
        // record. OnDestroy has to follow even though OnDisable threw.
        Engine::Object::DestroyImmediate(lone);  // a component alone
        EXPECT_EQ(g_moments, (Moments{"l:OnDisable", "l:OnDestroy"}));
        g_moments.clear();
    }  // shutdown destroys every scene
    // Parent was created after Other and so goes first, with its child. The throw in p:OnDisable
    // stops neither the child's moments nor the parent's own OnDestroy.
    EXPECT_EQ(g_moments, (Moments{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy", "o:OnDisable",
                                  "o:OnDestroy"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "OnDisable of (anonymous namespace)::Recorder on 'Parent' threw while it was "
                             "destroyed (destruction goes on): p failed"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "OnDestroy of (anonymous namespace)::Recorder on 'Child'"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "OnDisable of (anonymous namespace)::Recorder on 'Lone'"));
    // One error per throw: OnDisable on Lone, OnDisable on Parent and OnDestroy on Child.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST_F(LifecycleTest, DestroyComponentRemovesOnlyIt) {
    GameObject* go = GameObject::Create("A");
    Recorder* first = AddRecorder(go, "a");
    AddRecorder(go, "b");
    Take();
    Engine::Object::Destroy(first);
    EXPECT_TRUE(Take().empty());  // deferred
    runtime.Step();
    Moments moments = Take();
    // The frame also records the other moments of both components, so only the last entry is
    // checked: the deferred destruction closes the frame.
    EXPECT_EQ(moments.back(), "a:OnDestroy");
    EXPECT_EQ(go->GetComponent<Recorder>()->tag, "b");
    EXPECT_EQ(go->componentCount(), 2u);  // transform + b
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    class Spawner : public Engine::Behaviour {
    public:
        void Update() override {
            // Keeping the pointer limits this to one object, however many frames run.
            if (!spawned) spawned = AddRecorder(GameObject::Create("late"), "late");
        }
        Recorder* spawned = nullptr;
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    runtime.Step();
    runtime.Step();
    // In the first frame the new object only wakes, under the tag "?", and gets no LateUpdate
    // although it was created before that phase. Start and the updates follow in the second frame.
    EXPECT_EQ(Take(), (Moments{"?:Awake", "?:OnEnable", "late:Start", "late:FixedUpdate", "late:Update",
                               "late:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateFromAwakeIsSafeForSelfSiblingsAndObject) {
    class SelfDestroyer : public Engine::Behaviour {
    public:
        bool wholeObject = false;
        void Awake() override {
            if (wholeObject) {
                Engine::Object::DestroyImmediate(&gameObject());
            } else {
                Engine::Object::DestroyImmediate(this);
            }
        }
    };
    // Created inactive so that both components are attached before either of them wakes.
    GameObject* go = GameObject::Create("A", nullptr, false);
    go->AddComponent<SelfDestroyer>();
    AddRecorder(go, "after");
    go->SetActive(true);
    EXPECT_EQ(Take(), (Moments{"after:Awake", "after:OnEnable"}));  // the sibling behind it still wakes
    // The transform and the recorder are left.
    EXPECT_EQ(go->componentCount(), 2u);

    GameObject* parent = GameObject::Create("P", nullptr, false);
    GameObject* doomed = GameObject::Create("D", &parent->transform());
    // The switch has to be set before Awake reads it, which works because the inactive parent
    // keeps the object asleep.
    doomed->AddComponent<SelfDestroyer>()->wholeObject = true;
    AddRecorder(doomed, "d");
    AddRecorder(GameObject::Create("S", &parent->transform()), "s");
    parent->SetActive(true);
    EXPECT_EQ(parent->transform().childCount(), 1);
    // The recorder "d" never wakes, because the component ahead of it destroyed their object; the
    // next child in the tree still does.
    EXPECT_EQ(Take(), (Moments{"s:Awake", "s:OnEnable"}));
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    class Counter : public Engine::Behaviour {
    public:
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    // Two fixed steps use up 0.04 s and 0.01 s is carried over. The counter misses those two; the
    // next two frames bring the balance to 0.11 s, enough for five steps.
    Runtime::Current()->Step(0.05f);  // 2.5 fixed steps' worth
    auto* counter = GameObject::Create("A")->AddComponent<Counter>();
    Runtime::Current()->Step(0.05f);
    Runtime::Current()->Step(0.05f);
    EXPECT_EQ(counter->fixed, 5);  // t = 0.15 s -> steps at 0.02 ... 0.14, 7 in all, 5 after it joined
}

}  // namespace
