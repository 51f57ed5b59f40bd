// The demo scene in assets/: a drag on the screen steers its block sideways.
#include <gtest/gtest.h>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "framework/input/InputTypes.h"

namespace {

TEST(RunnerDragDemo, DraggingHalfAnInchRightMovesTheBlockToTwoPointSevenFive) {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(types);
    Engine::RegisterUiTypes(types);
    Brisklet::Common::Input::RegisterInputTypes(types);
    ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/assets"));
    Engine::Screen::Reset();  // 440 dpi: half an inch is 220 pixels
    {
        // The inner block ends the runtime before the asset database is closed below.
        Engine::Runtime runtime({.frameTime = 0.02f});
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Demo/RunnerDrag"));
        // Performs the replacing load at once, so the block can be found before any frame has run.
        Engine::SceneManager::ProcessReplacingLoad();
        Engine::GameObject* block = Engine::GameObject::Find("Block");
        ASSERT_NE(block, nullptr);
        Engine::Input::FeedPointerDown(1, {300, 900});
        runtime.Step();
        // The pointer moves 520 - 300 = 220 pixels, half an inch; reaching 2.75 means 5.5 units
        // for each inch.
        Engine::Input::FeedPointerMove(1, {520, 900});
        runtime.Step();
        Engine::Input::FeedPointerUp(1, {520, 900});
        // The block approaches its target over several frames, so 2 s are given for the remaining
        // distance to drop below the tolerance.
        runtime.StepFrames(100);
        EXPECT_NEAR(block->transform().position().x, 2.75f, 1e-3f);
        EXPECT_FLOAT_EQ(block->transform().position().y, 0.5f);
    }
    Engine::AssetDatabase::Global().Close();
}

}  // namespace
