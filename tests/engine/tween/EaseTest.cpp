/*
 * Checks the easing curves as plain functions of a fraction from 0 to 1, with no runtime or frames
 * involved. One case sweeps the whole enum for its two fixed ends, another compares chosen curves
 * with literal values, and the last looks only at which side of the range a curve overshoots.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::Easing::Evaluate;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < Engine::EaseCount; ++i) {
        // The cast relies on the enumerators running from 0 to EaseCount - 1 without gaps.
        Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(Engine::Easing::Name(ease));
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, KnownValuesOfTheFamily) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The numbers follow from the formulas: InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875, and
    // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershootWhereTheyShould) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0.0f);
}

}  // namespace
