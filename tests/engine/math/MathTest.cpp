/*
 * Pins down the conventions of the maths types with small cases that can be worked out by hand:
 * left-handed rotations in degrees, depth from -1 to 1, and integer ranges that exclude their
 * upper end. Vector results go through a helper with one shared tolerance. The random test seeds a
 * global generator, so it sets the seed again before it compares sequences.
 */
#include <gtest/gtest.h>

#include "tests/support/VectorAsserts.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Fixes the tolerance at 0.001 for the rotation and matrix results here. The call is qualified to
// reach the shared three-argument helper.
void ExpectNear(Vector3 a, Vector3 b) {
    HoneyTest::ExpectNear(a, b, 1e-3f);
}

TEST(Quaternion, EulerRoundTripsAndRotatesLeftHanded) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {89, 10, 0}, {0, 90, 0}};
    for (Vector3 euler : cases) {
        Quaternion q = Quaternion::Euler(euler);
        // The angles may come back as a different triple for the same rotation, so the two
        // quaternions are compared by the angle between them. The pitch of 89 lies close to 90,
        // where yaw and roll become hard to separate.
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f) << euler.x << "," << euler.y << "," << euler.z;
    }
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, LookRotationSlerpAndFromTo) {
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.EulerAngles().y, 45.0f, 0.01f);
    ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Back()) * Vector3::Up(), Vector3::Back());
    // Opposite vectors have a zero cross product and so no unique rotation axis. Some
    // perpendicular axis must be chosen, or the result would be NaN.
    ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down());
}

TEST(Matrix4, TrsInverseAndPerspectiveDepth) {
    auto m = Engine::Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1.0f, 2.0f};
    // Uneven scale combined with rotation makes the inverse more than a transpose, so the round
    // trip tests the general case.
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    auto proj = Engine::Matrix4::Perspective(60, 1.0f, 0.1f, 100.0f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 0.1f}).z, -1.0f, 1e-4f);   // near plane
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-3f);  // far plane, in front (+z)
}

TEST(Random, SameSeedSameSequenceAndHalfOpenRange) {
    Engine::Random::InitState(42);
    int first[8];
    for (int& v : first) v = Engine::Random::Range(0, 1000);
    Engine::Random::InitState(42);
    for (int v : first) EXPECT_EQ(Engine::Random::Range(0, 1000), v);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values -2 to 2 make five. In 2,000 draws each is practically certain to appear, so the
    // lower end is shown to be included.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Engine::Random::Range(4, 4), 4);  // empty range
    // A reversed range also returns its first argument instead of failing.
    EXPECT_EQ(Engine::Random::Range(5, 1), 5);
}

TEST(Scalar, RepeatDeltaAngleMoveTowards) {
    // Repeat wraps a negative value into the range, where fmod would keep -1. DeltaAngle takes the
    // short way round, 20 and not -340. MoveTowards stops at the target, since 0.9 + 0.25 would
    // overshoot 1.
    EXPECT_FLOAT_EQ(Engine::Scalar::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Engine::Scalar::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Engine::Scalar::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Scalar::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_FLOAT_EQ(Engine::Scalar::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
}

}  // namespace
