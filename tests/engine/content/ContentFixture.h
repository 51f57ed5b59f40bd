#pragma once
// A test fixture with a headless runtime, the test types registered and one of
// the fixture folders open in the global asset database.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "tests/engine/content/TestTypes.h"

namespace ContentTest {

/// Absolute path of a fixture folder below tests/engine/content/fixtures.
inline std::string FixturePath(const std::string& name) {
    return std::string(HONEY_SOURCE_DIR) + "/tests/engine/content/fixtures/" + name;
}

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        ASSERT_TRUE(assets().Open(FixturePath("valid")));
    }
    void TearDown() override { assets().Close(); }
    static Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Global(); }

    Engine::Runtime runtime{{.frameTime = 0.02f}};
};

}  // namespace ContentTest
