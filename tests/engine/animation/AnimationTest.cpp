// Animator parameters and clock, blend-shape weights, particle playback.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace {

class AnimationTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the runtime exists before the object is created.
    // A frame lasts 0.02 s, so 25 frames make half a second.
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    Engine::GameObject* go = Engine::GameObject::Create("Player");
};

TEST_F(AnimationTest, ParametersHoldTheirKindAndTriggersLastUntilConsumed) {
    auto* animator = go->AddComponent<Engine::Animator>();
    EXPECT_FALSE(animator->GetBool("isRunning"));
    EXPECT_EQ(animator->GetFloat("blend"), 0.0f);
    animator->SetBool("isRunning", true);
    animator->SetFloat("blend", 0.25f);
    EXPECT_TRUE(animator->GetBool("isRunning"));
    EXPECT_EQ(animator->GetFloat("blend"), 0.25f);
    EXPECT_EQ(animator->GetFloat("isRunning"), 0.0f) << "a bool is not a float";

    animator->SetTrigger("sting");
    // Three frames pass with no reader: a trigger is cleared by being consumed or reset, not by
    // time. GetBool then sees it without using it up, so the first ConsumeTrigger still succeeds.
    runtime.StepFrames(3);
    EXPECT_TRUE(animator->GetBool("sting"));
    EXPECT_TRUE(animator->ConsumeTrigger("sting"));
    EXPECT_FALSE(animator->ConsumeTrigger("sting"));
    animator->SetTrigger("sting");
    animator->ResetTrigger("sting");
    EXPECT_FALSE(animator->ConsumeTrigger("sting"));
    EXPECT_FALSE(animator->ConsumeTrigger("isRunning")) << "bools are not triggers";
}

TEST_F(AnimationTest, ClockRunsAtPlaybackSpeed) {
    auto* animator = go->AddComponent<Engine::Animator>();
    runtime.StepFrames(10);
    float normal = animator->time();
    // If the first ten frames add n, the next ten add 2n and the last ten nothing, which gives the
    // 3n checked below. The check that normal is above 0 rules out a stuck clock, which would also
    // satisfy 0 = 3 * 0.
    animator->speed = 2.0f;
    runtime.StepFrames(10);
    animator->speed = 0.0f;
    runtime.StepFrames(10);
    EXPECT_NEAR(animator->time(), 3.0f * normal, 1e-4f);
    EXPECT_GT(normal, 0.0f);
}

TEST_F(AnimationTest, BlendShapeWeightsByIndexAboveHundredKept) {
    Engine::CaptureLogSink log;
    auto* renderer = go->AddComponent<Engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Engine::Mesh>(Engine::Primitives::Sphere());
    mesh->AddBlendShape("Fat", mesh->positions);
    mesh->AddBlendShape("Thin", mesh->positions);
    renderer->SetSharedMesh(mesh);
    renderer->SetBlendShapeWeight(1, 140.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(1), 140.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
    // Two shapes make 0 and 1 the valid indices, so 2 and -1 lie just outside either end. Both
    // writes are refused with a warning that names the object, and the list of weights does not
    // grow.
    renderer->SetBlendShapeWeight(2, 50.0f);
    renderer->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'Player'"), 2);
    EXPECT_EQ(renderer->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(renderer->BlendShapeWeights().size(), 2u);
}

TEST_F(AnimationTest, ParticleEffectPlaysStopsAndEndsWhenNotLooping) {
    auto* looping = go->AddComponent<Engine::ParticleEffect>();
    EXPECT_TRUE(looping->isPlaying()) << "plays on awake";
    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
    looping->Play();
    runtime.StepFrames(400);
    EXPECT_TRUE(looping->isPlaying());

    auto* once = go->AddComponent<Engine::ParticleEffect>();
    once->loop = false;
    once->duration = 0.5f;
    once->Play();
    // 24 frames are 0.48 s and 26 are 0.52 s, either side of the 0.5 s duration. Frame 25 is not
    // checked, since rounding in the summed time could put it on either side.
    runtime.StepFrames(24);
    EXPECT_TRUE(once->isPlaying());
    runtime.StepFrames(2);
    EXPECT_FALSE(once->isPlaying());
}

}  // namespace
