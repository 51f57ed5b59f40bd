/*
 * Pins the results of small stateless helpers for numbers, layer masks, vectors, colours and text.
 * Besides plain cases, the tests fix the edges callers may depend on: steps that stop at their
 * target, ranges that are not clamped, negative zero, NaN and division by zero. Each check calls a
 * helper directly with literal input, so the tests need no runtime and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "framework/core/FormattedName.h"
#include "framework/utility/GraphicExtensions.h"
#include "framework/utility/MathUtility.h"
#include "framework/utility/NumberExtensions.h"
#include "framework/utility/TextExtensions.h"
#include "framework/utility/Vector3Utility.h"
#include "framework/utility/VectorExtensions.h"

using namespace Brisklet::Tavoro::Common::Utility;
using Engine::Vector3;

TEST(NumberExtensions, MoveTowardsNeverOvershootsNorMovesAway) {
    struct Case {
        float value, delta, expected;
    };
    // A step stops at zero (1 by 3 gives 0), and a negative delta changes nothing (4 by -1 stays
    // 4) instead of moving away. In the last case subtraction would leave 0.5e-37, but the
    // expected result is exactly 0, so so tiny a remainder is dropped.
    for (Case c : {Case{5, 2, 3}, {-5, 2, -3}, {1, 3, 0}, {4, -1, 4}, {-1, 3, 0}, {1e-37f, 0.5e-37f, 0}})
        EXPECT_EQ(Extensions::MoveTowardsZero(c.value, c.delta), c.expected) << c.value << " by " << c.delta;
    EXPECT_EQ(Extensions::MoveTowards(10, 4, 2), 8);
    // From 3 a step of 2 would reach 5; it stops at the target, 4.
    EXPECT_EQ(Extensions::MoveTowards(3, 4, 2), 4);
}

TEST(NumberExtensions, RangeConversionsAreNotLimited) {
    EXPECT_FLOAT_EQ(Extensions::ConvertRange(5, 0, 10, 0, 120), 60);
    // 15 lies 1.5 times along 0 to 10, so it maps to 1.5 * 120 = 180, beyond the target range.
    // Callers that need a limit must clamp for themselves.
    EXPECT_FLOAT_EQ(Extensions::ConvertRange(15, 0, 10, 0, 120), 180);
    EXPECT_FLOAT_EQ(Extensions::ConvertRangeFrom01(0.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(Extensions::ConvertRangeTo01(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(Extensions::NormalizeRange(25, 10, 20), 1.5f);
    // An empty source range divides by zero: (3 - 2) / 0 is infinite, while 0 / 0 in the next
    // check is NaN. Neither throws.
    EXPECT_TRUE(std::isinf(Extensions::ConvertRangeTo01(3, 2, 2)));
    EXPECT_TRUE(std::isnan(Extensions::ConvertRange(2, 2, 2, 0, 1)));
}

TEST(NumberExtensions, SignedTexts) {
    EXPECT_EQ(Extensions::ToNumberWithSign(3), "+3");
    EXPECT_EQ(Extensions::ToNumberWithSign(-3), "-3");
    EXPECT_EQ(Extensions::ToNumberWithSign(0), "0");
    EXPECT_EQ(Extensions::ToNumberWithSign(1.5f), "+1.5");
    EXPECT_EQ(Extensions::ToNumberWithSign(-0.25), "-0.25");
    // Negative zero must print as a plain 0, without the minus sign that ordinary formatting would
    // give it.
    EXPECT_EQ(Extensions::ToNumberWithSign(-0.0f), "0");
    EXPECT_EQ(Extensions::ToNumberWithSign(-0.0), "0");
    EXPECT_EQ(MathUtility::Sign(2.5f), 1);
    EXPECT_EQ(MathUtility::Sign(-0.1f), -1);
    // NaN is neither above nor below zero, so its sign comes out as 0.
    EXPECT_EQ(MathUtility::Sign(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NumberExtensions, LayerMasks) {
    EXPECT_TRUE(Extensions::ContainsLayerRaw(0b1000, 3));
    EXPECT_FALSE(Extensions::ContainsLayerRaw(0b1000, 2));
    EXPECT_TRUE(Extensions::ContainsLayerRaw(0b1000, 35));  // modulo 32
    // Layer 31 is the sign bit, so this mask is a negative number; the bit must be tested against
    // zero with !=, not with >.
    EXPECT_TRUE(Extensions::ContainsLayerRaw(static_cast<int32_t>(0x80000000u), 31));
    // The shifted form takes a bit mask, not a layer index, and wants all its bits present. An
    // empty mask is therefore contained in anything, even 0, while 0b1010 lacks bit 2 of 0b0110
    // and fails.
    EXPECT_TRUE(Extensions::ContainsLayerShifted(0, 0));
    EXPECT_TRUE(Extensions::ContainsLayerShifted(0b1010, 0));
    EXPECT_TRUE(Extensions::ContainsLayerShifted(0b1110, 0b0110));
    EXPECT_FALSE(Extensions::ContainsLayerShifted(0b1010, 0b0110));
}

TEST(VectorExtensions, ComponentShortcutsAndClamps) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(Extensions::WithY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(Extensions::OnlyZ(v), Vector3(0, 0, 3));
    EXPECT_EQ(Extensions::ClampNeg1Pos1(Engine::Vector2(-3, 0.5f)), Engine::Vector2(-1, 0.5f));
    EXPECT_EQ(Extensions::WithAlpha(Engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f).a, 0.5f);
    // MinValue holds the lowest finite float, not the smallest positive one that
    // std::numeric_limits<float>::min() gives.
    EXPECT_EQ(Vector3Utility::MinValue.x, -3.4028235e38f);
    // Each component divides by IEEE rules: 1/0 is plus infinity, -1/0 minus infinity and 0/0 NaN.
    Vector3 q = Vector3Utility::Divide({1, -1, 0}, {0, 0, 0});
    EXPECT_TRUE(std::isinf(q.x) && q.x > 0 && std::isinf(q.y) && q.y < 0 && std::isnan(q.z));
}

TEST(TextExtensions, BeforeAndJoin) {
    EXPECT_EQ(Extensions::Before("List`1", "`"), "List");
    // Without the mark the whole text comes back, not an empty one.
    EXPECT_EQ(Extensions::Before("no mark", "`"), "no mark");
    EXPECT_EQ(Extensions::Before("a--b--c", "--"), "a");
    EXPECT_EQ(Extensions::Before(Extensions::GetFormattedName(typeid(std::vector<int>)), "<"), "vector");
    EXPECT_EQ(Extensions::JoinToString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(Extensions::JoinToString(std::vector<std::string>{}, ", "), "");
}

TEST(VectorExtensions, SetColorAlphaKeepsTheColour) {
    // A local struct with nothing but a color member is enough for SetColorAlpha, so it needs no
    // engine graphic type.
    struct Tinted {
        Engine::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    } image;
    Extensions::SetColorAlpha(image, 0.25f);
    EXPECT_EQ(image.color, Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}
