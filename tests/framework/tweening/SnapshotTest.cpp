/*
 * Checks how a pose of position, rotation and scale is printed, blended, compared, captured from a
 * transform and written back to one. The first tests work on one shared constant pose and need no
 * engine runtime. The fixture tests build a scaled, offset parent with a child, so that local and
 * world numbers differ and a mix-up of spaces shows in the result. A snapshot holds plain numbers
 * without their space, so the caller has to name the same space when capturing and when applying.
 * An unknown space value ends in std::out_of_range once its channel is reached.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/tweening/SnapshotExtensions.h"

namespace {

using namespace Brisklet::Tavoro::Common::Snapshotting;
using Engine::Quaternion;
using Engine::Vector3;

const Snapshot Basic({1.0f, 2.0f, 3.0f}, Quaternion(0.0f, 0.0f, 0.0f, 1.0f), {1.0f, 1.0f, 1.0f});

TEST(SnapshotTest, TextFormDefaultsToOneDecimalAndTakesAFormat) {
    EXPECT_EQ(Basic.ToString(),
              "Snapshot[ P: (1.0, 2.0, 3.0) | R: (0.0, 0.0, 0.0, 1.0) | S: (1.0, 1.0, 1.0) ]");
    EXPECT_EQ(Basic.ToString(""), Basic.ToString());
    EXPECT_EQ(Basic.ToString("F2"),
              "Snapshot[ P: (1.00, 2.00, 3.00) | R: (0.00, 0.00, 0.00, 1.00) | S: (1.00, 1.00, 1.00) ]");
    EXPECT_THROW(Basic.ToString("X"), std::invalid_argument);
    // A default snapshot is zero throughout, including the rotation's w and the scale, so it is
    // not the identity pose.
    EXPECT_EQ(Snapshot().ToString(),
              "Snapshot[ P: (0.0, 0.0, 0.0) | R: (0.0, 0.0, 0.0, 0.0) | S: (0.0, 0.0, 0.0) ]");
}

TEST(SnapshotTest, LerpClampsItsFraction) {
    const Snapshot b({5.0f, 6.0f, 7.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    // The fraction 1.5 is held to 1 and lands on b; without the clamp x would be 1 + 4 * 1.5 = 7.
    EXPECT_TRUE(Snapshot::Lerp(Basic, b, 1.5f).Position() == b.Position());
    EXPECT_TRUE(Snapshot::Lerp(Basic, b, 1.5f).Scale() == b.Scale());
    EXPECT_TRUE(Snapshot::Lerp(Basic, b, -1.0f).Equals(Basic));
    Snapshot half = Basic.LerpTowards(b, 0.5f);
    EXPECT_EQ(half.Position(), Vector3(3.0f, 4.0f, 5.0f));
    // Halfway from no turn to 90 degrees about y is 45 degrees, compared as an angle with a
    // tolerance to allow for rounding in the blend.
    EXPECT_NEAR(Quaternion::Angle(half.Rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
}

TEST(SnapshotTest, ApproximateAndExactEqualityAndTheHash) {
    // An offset of about 1e-6 is within the tolerance of ==, while Equals compares exactly and
    // sees it. The offset of 1e-4 further down is already too large for both.
    Snapshot nudged = Basic.WithPosition({1.000001f, 2.0f, 3.0f});
    EXPECT_TRUE(nudged == Basic);
    EXPECT_FALSE(nudged.Equals(Basic));
    Snapshot moved = Basic.WithPosition({1.0001f, 2.0f, 3.0f});
    EXPECT_TRUE(moved != Basic);
    Quaternion r = Basic.Rotation();
    EXPECT_TRUE(Basic.WithRotation({-r.x, -r.y, -r.z, -r.w}) != Basic);  // same turn, dot product -1
    EXPECT_TRUE(Basic.Equals(std::any(Basic.Clone())));
    // A value of another type, or an empty std::any, counts as unequal instead of raising a bad
    // cast.
    EXPECT_FALSE(Basic.Equals(std::any(3)));
    EXPECT_TRUE(Basic.ApproxEquals(std::any(nudged)));
    EXPECT_FALSE(Basic.ApproxEquals(std::any()));
    EXPECT_EQ(Basic.GetHashCode(), Snapshot(Basic).GetHashCode());
    // Negative and positive zero compare equal but differ in their bits, so the hash has to treat
    // them alike; otherwise equal snapshots could fall into different buckets.
    EXPECT_EQ(Snapshot().GetHashCode(), Snapshot().WithPosition({-0.0f, 0.0f, 0.0f}).GetHashCode());
    EXPECT_NE(Basic.GetHashCode(), moved.GetHashCode());
}

class SnapshotTransformTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the runtime has to come before the objects,
    // and the parent before the child that attaches to it.
    Engine::Runtime runtime;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::Transform& t = Engine::GameObject::Create("Child", &parent->transform())->transform();

    void SetUp() override {
        // With these values the child stands at world x 10 + 2 * 1 = 12 and has world scale 2 * 3
        // = 6.
        parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
        parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        t.SetLocalPosition({1.0f, 0.0f, 0.0f});
        t.SetLocalScale({3.0f, 3.0f, 3.0f});
    }
};

TEST_F(SnapshotTransformTest, CapturesEachChannelInItsSpace) {
    // The flag picks the local scale even though the other channels are read in world space; with
    // false the scale is 6 instead of 3.
    Snapshot local(t, TransformSpace::World, true);
    EXPECT_EQ(local.Position(), Vector3(12.0f, 0.0f, 0.0f));
    EXPECT_EQ(local.Scale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(Snapshot(t, TransformSpace::World, false).Scale(), Vector3(6.0f, 6.0f, 6.0f));
    EXPECT_EQ(SnapshotExtensions::TakeSnapshot(t, TransformSpace::Self, TransformSpace::World).Position(),
              Vector3(1.0f, 0.0f, 0.0f));
    // No enumerator has the value 7. Each row puts it into one channel, and the message must name
    // that channel's parameter and contain the number.
    const auto bad = static_cast<TransformSpace>(7);
    for (auto [position, rotation, scale, name] :
         {std::tuple{bad, TransformSpace::Self, TransformSpace::Self, "positionGetSpace"},
          std::tuple{TransformSpace::Self, bad, TransformSpace::Self, "rotationGetSpace"},
          std::tuple{TransformSpace::Self, TransformSpace::Self, bad, "scaleGetSpace"}}) {
        try {
            Snapshot(t, position, rotation, scale);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no error for " << name;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("7"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SnapshotTransformTest, AppliesInTheGivenSpacesAndSkipsDisabledChannels) {
    Snapshot world(t, TransformSpace::World);
    SnapshotExtensions::SetFromSnapshot(t, world);  // default Self: world numbers as local ones
    EXPECT_EQ(t.localPosition(), Vector3(12.0f, 0.0f, 0.0f));
    // Writing world x 12 stores local x (12 - 10) / 2 = 1, the value the disabled position channel
    // must still hold after the next call.
    SnapshotExtensions::SetFromSnapshot(t, world, TransformSpace::World);
    EXPECT_EQ(t.position(), Vector3(12.0f, 0.0f, 0.0f));
    Snapshot other({5.0f, 5.0f, 5.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {4.0f, 4.0f, 4.0f});
    other.SetTransform(t, false);
    EXPECT_EQ(t.localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(t.localScale(), Vector3(4.0f, 4.0f, 4.0f));
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), other.Rotation()), 0.0f, 1e-3f);
    // Channels are written one after another without rollback, so an error in a later channel
    // leaves the earlier ones changed.
    EXPECT_THROW(other.SetTransform(t, true, TransformSpace::Self, true, static_cast<TransformSpace>(2)),
                 std::out_of_range);
    EXPECT_EQ(t.localPosition(), Vector3(5.0f, 5.0f, 5.0f));  // written before the rotation failed
}

TEST_F(SnapshotTransformTest, StepsAFractionTowardASnapshot) {
    Snapshot target({3.0f, 0.0f, 0.0f}, Quaternion::Identity(), {5.0f, 5.0f, 5.0f});
    // The step starts from the transform's current local x: halfway from 1 to 3 is 2.
    EXPECT_EQ(SnapshotExtensions::LerpPosition(t, target, 0.5f, TransformSpace::Self),
              Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(SnapshotExtensions::LerpLocalScale(t, target, 2.0f), Vector3(5.0f, 5.0f, 5.0f));
    // With the other channels off, full progress in world space puts x at 3, which is local (3 -
    // 10) / 2 = -3.5.
    SnapshotExtensions::Lerp(t, target, 1.0f, TransformSpace::World, true, false, false);
    EXPECT_EQ(t.position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_THROW(SnapshotExtensions::SlerpRotation(t, target, 0.5f, static_cast<TransformSpace>(-1)),
                 std::out_of_range);
}

}  // namespace
