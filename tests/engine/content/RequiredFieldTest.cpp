// A behaviour never runs without its required references: content that leaves one out is refused when it
// loads (BrokenContentTest), and one built in code logs one error and stays disabled until it has them.
#include <gtest/gtest.h>

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using namespace ContentTest;

class RequiredFieldTest : public ContentFixture {};

TEST_F(RequiredFieldTest, BuiltWithoutItsRequiredReferenceItStaysDisabledWithOneErrorUntilGivenIt) {
    Engine::CaptureLogSink log;
    Engine::GameObject* go = Engine::GameObject::Create("Guard");
    auto* follower = go->AddComponent<Follower>();
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(follower->enabled());
    EXPECT_EQ(follower->enables, 0);
    EXPECT_EQ(follower->updates, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(
        Engine::LogLevel::Error,
        "Follower on 'Guard': required field \"target\" is missing; the component stays disabled"));

    follower->target = &Engine::GameObject::Create("Post")->transform();
    follower->SetEnabled(true);
    runtime.Step();
    EXPECT_TRUE(follower->enabled());
    EXPECT_EQ(follower->enables, 1);
    EXPECT_EQ(follower->updates, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(RequiredFieldTest, ATemplateThatSetsTheReferenceLoadsAndRuns) {
    Engine::Prefab* guard = assets().LoadAsset<Engine::Prefab>("Prefabs/Guard");
    ASSERT_NE(guard, nullptr);
    auto* follower = Engine::Instantiate(*guard)->GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    runtime.Step();
    EXPECT_EQ(follower->target.get(), follower->transform().Find("Post"));
    EXPECT_EQ(follower->enables, 1);
    EXPECT_EQ(follower->updates, 1);
}

}  // namespace
