// Trigger callbacks: exact enter/stay/exit steps, who qualifies, and exits caused
// by disabling, deactivating or destroying a collider mid-contact.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::Vector3;
using namespace PhysicsTest;

// Places its object at start + velocity * step before every physics step.
class Walker : public Engine::Behaviour {
public:
    Vector3 start;
    Vector3 perStep;
    int* step = nullptr;
    // Computed from the step number and not added up, so rounding does not build up. The counter
    // has to be advanced first within a step: reading 16 gives x = -1.45, whereas reading 15 would
    // give -1.55 and shift each expected step by one.
    void FixedUpdate() override { transform().SetPosition(start + perStep * static_cast<float>(*step)); }
};

// Derives from the shared scene, whose step counter drives the walker and stamps the recorders.
// The ball starts without a body, so a test that wants contacts has to call MakeBallKinematic
// first.
class TriggerTest : public PhysicsScene {
protected:
    // A 2 m trigger box at the origin and a 0.5 m sphere that walks through it along x,
    // 0.1 m per step from x = -3.05: it overlaps on steps 16 to 45 (x from -1.45 to 1.45).
    Engine::BoxCollider* box = Make<Engine::BoxCollider>("Box", {});
    Engine::SphereCollider* ball = Make<Engine::SphereCollider>("Ball", {-3.05f, 0, 0});
    Walker* walker = ball->gameObject().AddComponent<Walker>();

    void SetUp() override {
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        // Contact starts when the centres are 1.5 m apart, box half-width plus radius. The odd
        // 0.05 keeps each position at least 0.05 m from that limit (-1.55 on step 15, -1.45 on
        // step 16), so rounding cannot move an enter or exit.
        walker->start = {-3.05f, 0, 0};
        walker->perStep = {0.1f, 0, 0};
        walker->step = &counter->step;
    }
    // Kinematic, so gravity leaves the ball alone and the walker decides where it is.
    void MakeBallKinematic() { ball->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true); }
};

TEST_F(TriggerTest, KinematicBodyEntersStaysAndExitsOnTheExactSteps) {
    MakeBallKinematic();
    ContactRecorder* onBox = Record(box);
    ContactRecorder* onBall = Record(ball);
    runtime.StepFrames(60);
    std::vector<int> stays;
    // The step that raises the enter raises no stay, so stays begin at 17 and end at 45, the last
    // overlapping step.
    for (int s = 17; s <= 45; ++s) stays.push_back(s);
    for (ContactRecorder* r : {onBox, onBall}) {
        EXPECT_EQ(r->Steps("TriggerEnter"), std::vector<int>{16});
        EXPECT_EQ(r->Steps("TriggerStay"), stays);
        EXPECT_EQ(r->Steps("TriggerExit"), std::vector<int>{46});
        // A trigger contact is reported through the trigger callbacks alone.
        EXPECT_EQ(r->Count("CollisionEnter"), 0);
    }
    EXPECT_EQ(onBox->log.front().other, "Ball");
    EXPECT_EQ(onBall->log.front().other, "Box");
}

TEST(TriggerRules, FiresOnlyWhenOneSideHasABody) {
    struct Case {
        const char* name;
        bool ballBody;
        bool boxBody;
        bool ballTrigger;
        int expectedEnters;
    };
    const Case cases[] = {
        {"no body on either side", false, false, false, 0},
        {"body on the trigger", false, true, false, 1},
        {"body on the other collider", true, false, false, 1},
        {"two triggers, one body", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case; otherwise the boxes and balls of earlier cases would overlap the new
        // ones at the origin.
        Engine::Runtime fresh{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
        auto* trigger = Engine::GameObject::Create("Box")->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        auto* other = Engine::GameObject::Create("Ball")->AddComponent<Engine::SphereCollider>();
        other->SetIsTrigger(c.ballTrigger);
        // Kinematic bodies, so both objects remain at the origin and overlap from the first step.
        if (c.boxBody) trigger->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        if (c.ballBody) other->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        // Sits on the ball, which in most cases is not the trigger, so the callbacks must reach
        // that side as well. Its step pointer stays null, since this test reads counts alone.
        auto* recorder = other->gameObject().AddComponent<ContactRecorder>();
        fresh.StepFrames(3);
        EXPECT_EQ(recorder->Count("TriggerEnter"), c.expectedEnters);
        // Three steps give one enter and then two stays, or nothing at all where no enter is
        // expected.
        EXPECT_EQ(recorder->Count("TriggerStay"), 2 * c.expectedEnters);
    }
}

TEST(TriggerRules, DisablingDeactivatingOrDestroyingExitsAtOnce) {
    enum class Removal { DisableCollider, DeactivateObject, DestroyObject };
    for (Removal removal : {Removal::DisableCollider, Removal::DeactivateObject, Removal::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(removal));
        Engine::Runtime fresh{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
        auto* trigger = Engine::GameObject::Create("Box")->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        auto* other = Engine::GameObject::Create("Ball")->AddComponent<Engine::SphereCollider>();
        other->gameObject().AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        // The recorder is on the trigger because the ball's object is gone in the destroy case. It
        // reads the other object's name inside the callback, so the exit has to arrive before that
        // object is torn down.
        auto* onTrigger = trigger->gameObject().AddComponent<ContactRecorder>();
        fresh.StepFrames(2);
        ASSERT_EQ(onTrigger->Count("TriggerEnter"), 1);
        if (removal == Removal::DisableCollider) other->SetEnabled(false);
        if (removal == Removal::DeactivateObject) other->gameObject().SetActive(false);
        if (removal == Removal::DestroyObject) Engine::Object::DestroyImmediate(&other->gameObject());
        // No step runs between the removal and this check, so the exit must be raised from within
        // the call itself.
        EXPECT_EQ(onTrigger->Count("TriggerExit"), 1) << "exit at once, while the collider still exists";
        fresh.StepFrames(3);
        EXPECT_EQ(onTrigger->Count("TriggerExit"), 1);
        // The one stay comes from the second step before the removal; the three steps afterwards
        // add neither a stay nor another exit.
        EXPECT_EQ(onTrigger->Count("TriggerStay"), 1);
    }
}

TEST_F(TriggerTest, ReenabledColliderEntersAgain) {
    MakeBallKinematic();
    // An active walker would overwrite the position set next and carry the ball back to its path.
    walker->SetEnabled(false);
    ball->transform().SetPosition({});
    ContactRecorder* onBox = Record(box);
    runtime.StepFrames(2);
    ball->SetEnabled(false);
    runtime.StepFrames(2);
    ball->SetEnabled(true);
    runtime.StepFrames(2);
    // Enter on step 1, stay on 2, then disabled. Steps 3 and 4 pass without contact, and the first
    // step after enabling is 5.
    EXPECT_EQ(onBox->Steps("TriggerEnter"), (std::vector<int>{1, 5}));
    // Stamped 2 because the exit is raised while disabling, before the counter moves on.
    EXPECT_EQ(onBox->Steps("TriggerExit"), (std::vector<int>{2}));
}

TEST_F(TriggerTest, RemovingTheOnlyBodyEndsTheContactOnTheNextStep) {
    MakeBallKinematic();
    walker->SetEnabled(false);
    ball->transform().SetPosition({});
    ContactRecorder* onBox = Record(box);
    runtime.StepFrames(2);
    ball->GetComponent<Engine::Rigidbody>()->SetEnabled(false);
    runtime.StepFrames(2);
    // The collider itself stays enabled, so nothing is raised at once. Step 3 finds a pair without
    // a body on either side and ends it, one step later than when the collider is disabled.
    EXPECT_EQ(onBox->Steps("TriggerExit"), (std::vector<int>{3}));
}

}  // namespace
