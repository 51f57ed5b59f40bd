// The tweening helpers as content: tween settings, snapshots and snapshot tween configs
// read from a template, and a two-way tweener placed by one.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenTypes.h"
#include "framework/tweening/BaseTweenSettings.h"
#include "framework/tweening/TweeningTypes.h"
#include "framework/tweening/TwoWayTweener.h"

namespace {

using Brisklet::Tavoro::Common::Snapshotting::TransformSpace;
using Brisklet::Tavoro::Common::Utility::BaseTweenSettings;
using Brisklet::Tavoro::Common::Utility::TwoWayTweener;
using Engine::Ease;

/// A game-style component with tween-settings fields.
class TweenSettingsHolder : public Engine::Behaviour {
public:
    BaseTweenSettings settings;
    BaseTweenSettings curved;
};

// Each test starts with a fresh door built from the Prefabs/Door template. The types are
// registered first, then the fixture folder is opened, then the template is loaded and
// instantiated; each step relies on the one before.
class TweeningTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        Engine::RegisterTweenTypes(types);
        Brisklet::Tavoro::Common::RegisterTweeningTypes(types);
        // The holder is registered by name with both fields, which lets the template place it and
        // fill in its settings like any game component.
        types.Component<TweenSettingsHolder>("TweenSettingsHolder")
            .Field("settings", &TweenSettingsHolder::settings)
            .Field("curved", &TweenSettingsHolder::curved);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null door.
        ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/tweening/fixtures"));
        Engine::Prefab* prefab = assets().LoadAsset<Engine::Prefab>("Prefabs/Door");
        ASSERT_NE(prefab, nullptr);
        door = Engine::Instantiate(*prefab);
    }
    void TearDown() override { assets().Close(); }
    static Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Global(); }

    // Frames last 0.02 s, so 50 of them make one second; the frame counts in the tweening test
    // depend on this. As a member, the runtime exists before SetUp instantiates the door.
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    Engine::GameObject* door = nullptr;
};

TEST_F(TweeningTypesTest, EaseIsKnownByEveryMemberName) {
    const Engine::EnumInfo* ease = Engine::TypeRegistry::Global().FindEnum("Ease");
    ASSERT_NE(ease, nullptr);
    // Comparing the count with EaseCount catches an ease added to the enum but not registered. The
    // three lookups then sample the first value, a late one and the default.
    ASSERT_EQ(ease->members.size(), static_cast<size_t>(Engine::EaseCount));
    EXPECT_EQ(ease->ValueOf("Linear"), 0);
    EXPECT_EQ(ease->ValueOf("InOutBounce"), static_cast<int64_t>(Ease::InOutBounce));
    EXPECT_EQ(ease->ValueOf("OutQuad"), static_cast<int64_t>(Engine::DefaultEase));
}

TEST_F(TweeningTypesTest, TweenSettingsRecordsLoadFromATemplateAndKeepTheirDefaults) {
    auto* holder = door->GetComponent<TweenSettingsHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->settings.Duration, 2.0f);
    EXPECT_FLOAT_EQ(holder->settings.delay, 0.25f);
    EXPECT_TRUE(holder->settings.speedBased);
    EXPECT_FALSE(holder->settings.customCurve);
    EXPECT_EQ(holder->settings.ease, Ease::OutBack);
    // A left-out ease reads as Linear, which differs from the engine's DefaultEase, OutQuad.
    EXPECT_EQ(holder->curved.ease, Ease::Linear);  // left out: the ease numbered 0
    EXPECT_FLOAT_EQ(holder->curved.Duration, 0.0f);
    // The flag is checked fatally first, since the curve matters only when customCurve is set.
    ASSERT_TRUE(holder->curved.customCurve);
    EXPECT_NEAR(holder->curved.curve.Evaluate(0.5f), 0.5f, 1e-4f);
}

TEST_F(TweeningTypesTest, TwoWayTweenerHoldsItsPosesAndConfigsFromTheTemplate) {
    auto* tweener = door->GetComponent<TwoWayTweener>();
    ASSERT_NE(tweener, nullptr);
    EXPECT_EQ(tweener->SecondSnapshot().Position(), Engine::Vector3(2.0f, 0.0f, 0.0f));
    // The rotations are compared by the angle between them, because a quaternion and its negation
    // are the same rotation but differ in each nonzero component.
    EXPECT_NEAR(Engine::Quaternion::Angle(tweener->SecondSnapshot().Rotation(),
                                          Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                0.0f, 1e-3f);
    const auto& toSecond = *tweener->ToSecondTweenConfig();
    EXPECT_FLOAT_EQ(toSecond.Duration(), 0.5f);
    EXPECT_EQ(toSecond.PositionEase(), Ease::InOutQuad);
    EXPECT_FALSE(toSecond.LocalScaleTweenEnabled());
    EXPECT_EQ(toSecond.RotationEase(), Ease::Linear);  // the config's own default
    EXPECT_EQ(tweener->ToFirstTweenConfig()->PositionSpace(), TransformSpace::World);
    EXPECT_FLOAT_EQ(tweener->ToFirstTweenConfig()->Duration(), 1.0f);
    // The two directions must not share one config: their durations differ, 1.0 against 0.5.
    EXPECT_NE(tweener->ToFirstTweenConfig(), tweener->ToSecondTweenConfig());
}

TEST_F(TweeningTypesTest, EachInstanceGetsItsOwnConfigsAndTweensWithThem) {
    auto* tweener = door->GetComponent<TwoWayTweener>();
    Engine::GameObject* other = Engine::Instantiate(*assets().LoadAsset<Engine::Prefab>("Prefabs/Door"));
    // Two doors from one template must hold separate config objects, or a change to one door's
    // tween would show up in the other.
    EXPECT_NE(other->GetComponent<TwoWayTweener>()->ToSecondTweenConfig(), tweener->ToSecondTweenConfig());
    tweener->TweenToNext();
    // The tween to the second pose lasts 0.5 s, which is 25 frames of 0.02 s. After 12 frames
    // (0.24 s) it is still running; after 14 more, 26 in all (0.52 s), it has ended. Changing the
    // template's duration or the frame time means working out both counts again.
    runtime.StepFrames(12);
    EXPECT_TRUE(tweener->IsCurrentlyTweening());
    runtime.StepFrames(14);
    EXPECT_FALSE(tweener->IsCurrentlyTweening());
    // The x of 2 is that of the second snapshot, so the finished tween lands on its target pose.
    EXPECT_NEAR(door->transform().localPosition().x, 2.0f, 1e-4f);
}

}  // namespace
