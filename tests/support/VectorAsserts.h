#pragma once
// GoogleTest helpers for engine math values.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace HoneyTest {

/// Expects every component of a to lie within eps of b.
inline void ExpectNear(Engine::Vector3 a, Engine::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace HoneyTest
