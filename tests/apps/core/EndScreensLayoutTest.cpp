// The win and die screens over the real game, as a 540x960 phone shows them: their words and
// buttons stand clear of the character and of the honey pool, so the player sees how the level ended.
// The end screen's rectangles are compared with the screen rectangles of the character and the pool,
// projected through the camera the player is looking through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/flow/Menu.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/player/Player.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/WinCanvas.h"
#include "tests/game/cameras/CameraView.h"

namespace HoneyVac {
namespace {

using Brisklet::Tavoro::Common::Menu;
using Engine::Vector3;

constexpr int Width = 540, Height = 960;

// A rectangle on screen, 0..1 from the left and from the top.
struct Area {
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    void Add(CameraTest::ScreenPoint p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Meets(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The screen area of a world box around centre (half sizes h), as the camera shows it.
Area Projected(const CameraTest::View& view, Vector3 centre, Vector3 h) {
    Area area;
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z}) area.Add(view.Project(centre + Vector3(x, y, z)));
    return area;
}

Area ScreenAreaOf(const Engine::GameObject& object) {
    const Engine::Rect r = Engine::RectTransform::ScreenRectOf(object);
    const auto w = static_cast<float>(Engine::Screen::width()),
               h = static_cast<float>(Engine::Screen::height());
    return {r.x / w, (h - r.y - r.height) / h, (r.x + r.width) / w, (h - r.y) / h};
}

class EndScreensLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("honey_end_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("HONEY_DATA_DIR", folder.c_str(), 1);
        settings.headless = true;
        settings.prefsPath = (folder / "prefs.json").string();
        Engine::Screen::SetSize(Width, Height);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Plays level 1 until the menu T is open; false when it never opens.
    template <class T>
    bool PlayUntilOpen(Engine::Runtime& runtime) {
        if (!HeadlessGame::Boot(settings, runtime, false)) return false;
        Brisklet::Game::Autoplay::AutoplayBot bot(settings.bot, settings.botIdlesInPlay);
        for (int frame = 0; frame < 20000; ++frame) {
            bot.Drive();
            runtime.Step(HeadlessGame::FrameTime());
            const T* menu = Menu<T>::Instance();
            if (menu && menu->gameObject().activeInHierarchy()) return true;
        }
        return false;
    }

    // Every named child of the open screen stands clear of the character and of the pool.
    void ExpectClear(const Engine::GameObject& screen, std::initializer_list<const char*> names) {
        const auto* brain = Engine::GameObject::FindObjectOfType<Engine::CameraBrain>();
        const auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
        const auto* honey = Engine::GameObject::FindObjectOfType<Engine::FluidSolver>();
        ASSERT_TRUE(brain && player && honey);
        const Engine::Transform* pool = honey->transform().Find("Pool");
        ASSERT_NE(pool, nullptr);
        const CameraTest::View view(brain->ShownPose());
        const Vector3 poolScale = pool->lossyScale();
        const Area character =
            Projected(view, player->transform().position() + Vector3(0, 0.8f, 0), {0.7f, 0.8f, 0.7f});
        const Area poolArea = Projected(view, pool->position() + Vector3(0, 0.2f, 0),
                                        {1.9f * poolScale.x, 0.2f, 1.9f * poolScale.z});
        for (const char* name : names) {
            const Engine::Transform* part = screen.transform().Find(name);
            ASSERT_NE(part, nullptr) << name;
            const Area shown = ScreenAreaOf(part->gameObject());
            EXPECT_FALSE(shown.Meets(character)) << name << " covers the character";
            EXPECT_FALSE(shown.Meets(poolArea)) << name << " covers the pool";
        }
    }

    std::filesystem::path folder;
    AppSettings settings;
};

TEST_F(EndScreensLayoutTest, TheDieScreenLeavesTheStungCharacterAndThePoolInSight) {
    settings.botIdlesInPlay = true;  // stands still until the bees sting it to death
    Engine::Runtime runtime(HeadlessGame::RuntimeSettingsFor(settings, true));
    ASSERT_TRUE(PlayUntilOpen<Brisklet::Game::DieCanvas>(runtime));
    ExpectClear(Menu<Brisklet::Game::DieCanvas>::Instance()->gameObject(), {"Title", "Retry"});
}

TEST_F(EndScreensLayoutTest, TheWinScreenLeavesTheCharacterAndTheEmptiedPoolInSight) {
    Engine::Runtime runtime(HeadlessGame::RuntimeSettingsFor(settings, true));
    ASSERT_TRUE(PlayUntilOpen<Brisklet::Game::WinCanvas>(runtime));
    ExpectClear(Menu<Brisklet::Game::WinCanvas>::Instance()->gameObject(), {"Level", "Title", "Next"});
}

}  // namespace
}  // namespace HoneyVac
