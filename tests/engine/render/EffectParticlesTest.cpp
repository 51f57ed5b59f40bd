/*
 * Checks the puff of particles as a pure function of origin and time: Append adds one sphere per
 * live particle, with the centre in x, y, z and the radius in w. The tests cover how many there
 * are, where they go and how they shrink.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/EffectParticles.h"

namespace Engine {
namespace {

using P = EffectParticles;

TEST(EffectParticlesTest, ThePuffFillsUpOverOneLifetimeThenStaysFull) {
    std::vector<Vector4> spheres;
    P::Append({}, 0.0f, spheres);
    EXPECT_EQ(spheres.size(), 1u);
    // Append adds to the vector, so it is emptied before each count.
    spheres.clear();
    P::Append({}, P::Lifetime * 0.5f, spheres);
    // One particle exists at time 0 and another joins every Lifetime / Count, hence half of them
    // plus the first.
    EXPECT_EQ(spheres.size(), static_cast<size_t>(P::Count / 2 + 1));
    for (float t : {P::Lifetime, 10.0f, 1000.3f}) {
        spheres.clear();
        P::Append({}, t, spheres);
        EXPECT_EQ(spheres.size(), static_cast<size_t>(P::Count)) << t;
    }
}

TEST(EffectParticlesTest, ParticlesRiseFromTheOriginWithinTheirReachAndShrink) {
    const Vector3 origin(3.0f, 1.0f, -2.0f);
    std::vector<Vector4> spheres;
    P::Append(origin, 7.35f, spheres);
    ASSERT_EQ(spheres.size(), static_cast<size_t>(P::Count));
    bool spreadsLeft = false, spreadsRight = false;
    for (const Vector4& s : spheres) {
        const Vector3 offset = Vector3(s.x, s.y, s.z) - origin;
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LE(offset.Magnitude(), P::Speed * P::Lifetime + 1e-4f);
        // The radius falls to a third over a lifetime. Halfway out it is 1 - 2/3 * 1/2 = 2/3 of
        // StartRadius.
        EXPECT_GE(s.w, P::StartRadius / 3.0f - 1e-5f);
        EXPECT_LE(s.w, P::StartRadius + 1e-5f);
        // Farther particles are older, hence smaller.
        EXPECT_NEAR(s.w,
                    P::StartRadius * (1.0f - 2.0f / 3.0f * offset.Magnitude() / (P::Speed * P::Lifetime)),
                    1e-4f);
        spreadsLeft |= offset.x < -0.05f;
        spreadsRight |= offset.x > 0.05f;
    }
    EXPECT_TRUE(spreadsLeft && spreadsRight);
    std::vector<Vector4> again;
    // The same origin and time must give exactly the same spheres, so no random state may carry
    // over between calls.
    P::Append(origin, 7.35f, again);
    EXPECT_EQ(again, spheres);
}

}  // namespace
}  // namespace Engine
