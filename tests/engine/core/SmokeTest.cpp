/*
 * Creates one object, runs one frame and expects it active afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

TEST(Smoke, Builds) {
    Engine::Runtime runtime;
    auto* go = Engine::GameObject::Create("x");
    runtime.Step();
    EXPECT_TRUE(go->activeInHierarchy());
}
