// The runner controller fed by the event system at 160 dpi (80 pixels are half
// an inch): targets with the default sensitivity and limits, re-pivoting at a
// limit, segments starting where the object is, and the per-frame approach.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/core/Transform.h"
#include "framework/input/demo/RunnerController.h"

namespace {

using Brisklet::Common::Input::Demo::Drag::RunnerController;

class RunnerControllerTest : public HoneyTest::InputFixture {
protected:
    RunnerController* runner = nullptr;

    void SetUp() override {
        InputFixture::SetUp();
        // Inactive while the reference is set, as the content loader does before Awake.
        Engine::GameObject* block = Engine::GameObject::Create("Block", nullptr, false);
        runner = block->AddComponent<RunnerController>();
        runner->singlePointerRunnerInputHandler = handler;
        block->SetActive(true);
    }
    float X() const { return runner->transform().position().x; }
};

TEST_F(RunnerControllerTest, DragSetsTheTargetAndALimitRepivotsSoTurningBackLeavesItAtOnce) {
    struct Step {
        float dragPixels;
        float target;
    };
    runner->SetEnabled(false);  // hold the object at x = 0 while the segment runs
    Press(1, {300, 500});
    for (Step step : {Step{80, 2.75f}, Step{160, 4.5f}, Step{128, 3.4f}, Step{320, 4.5f}, Step{-400, -4.5f},
                      Step{-320, -4.5f + 0.5f * 5.5f}}) {
        Move(1, {300 + step.dragPixels, 500});
        EXPECT_NEAR(runner->TargetPosX(), step.target, 1e-4f) << "drag " << step.dragPixels << " px";
    }
}

TEST_F(RunnerControllerTest, TheObjectClosesOnItsTargetEachFrameAndOnlyAlongX) {
    runner->transform().SetPosition({0, 1, 2});
    Press(1, {300, 500});
    Move(1, {380, 500});  // target 2.75; this frame already moves by t = 12 * 0.02
    EXPECT_NEAR(X(), 2.75f * 0.24f, 1e-4f);
    Release(1, {380, 500});
    runtime.StepFrames(100);
    EXPECT_NEAR(X(), 2.75f, 1e-3f);
    EXPECT_FLOAT_EQ(runner->transform().position().y, 1.0f);
    EXPECT_FLOAT_EQ(runner->transform().position().z, 2.0f);
}

TEST_F(RunnerControllerTest, ANewGestureStartsFromWhereTheObjectIsNotWhereItHeads) {
    Press(1, {300, 500});
    Move(1, {380, 500});
    Release(1, {380, 500});
    const float x = X();  // partway to 2.75
    ASSERT_LT(x, 2.0f);
    Press(1, {300, 500});  // the press comes before this frame's Update
    Move(1, {316, 500});   // 0.1 inch
    EXPECT_NEAR(runner->TargetPosX(), x + 0.55f, 1e-4f);
}

}  // namespace
