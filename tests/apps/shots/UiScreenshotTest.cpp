// The game's screens as a player sees them, rendered offscreen while the bot plays the first level
// of a fresh game, and measured on the image: the start screen's goal line and a "Tap to play" that
// reads on the meadow (contrast 3:1 or better), the opening view with both pads labelled (the sell
// pad's coin bright gold, not shaded dark by its rim), and the
// shop's prices at 4.5:1 or better against their card, affordable or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Bitmap.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/economy/SellArea.h"
#include "game/economy/UpgradeArea.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/MainCanvas.h"
#include "tests/game/cameras/CameraView.h"

namespace {

using Brisklet::Tavoro::Common::Menu;
using Engine::Bitmap;
using Engine::Color;

// Boots the game, lets the bot play and watches one loop for four sights: the goal line, the
// opening view of the pads, a card the coins cover and one they don't. When a sight comes up, one
// more frame is rendered into a bitmap, interface rectangles or projected world points are turned
// into pixel rectangles, and the colours inside them are counted or their luminances compared. A
// flag per sight ends the loop early, and the checks after it fail for a sight that never came.
constexpr int Width = 270, Height = 480;

// Undoes the sRGB curve for one channel in 0..1, linear near black and a power above; 0.5 becomes
// about 0.214. Luminance has to be summed from these linear values.
float Channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Relative luminance of an sRGB colour, as contrast ratios are defined on it.
float Luminance(Color c) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

// The order of the arguments doesn't matter. The 0.05 keeps black from dividing by zero and limits
// the ratio to 1.05 / 0.05 = 21.
float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// A screen-space rectangle in image pixels, y from the top.
struct PixelRect {
    // x1 and y1 are exclusive: the loops that read a rectangle stop before them.
    int x0, y0, x1, y1;
};

// ScreenRectOf counts y from the bottom while the image counts from the top, hence the flip. At
// equal sizes of 480, a rectangle with y 100 and height 40 covers rows 340 up to 380.
PixelRect PixelsOf(const Engine::GameObject& object) {
    const Engine::Rect r = Engine::RectTransform::ScreenRectOf(object);
    const float sx = static_cast<float>(Width) / static_cast<float>(Engine::Screen::width());
    const float sy = static_cast<float>(Height) / static_cast<float>(Engine::Screen::height());
    return {static_cast<int>(r.x * sx), static_cast<int>((Engine::Screen::height() - r.y - r.height) * sy),
            static_cast<int>((r.x + r.width) * sx), static_cast<int>((Engine::Screen::height() - r.y) * sy)};
}

// Luminances of a rectangle's pixels, sorted from dark to light.
std::vector<float> Luminances(const Bitmap& image, PixelRect r) {
    std::vector<float> out;
    // Clamped to the image, so a rectangle partly outside reads no pixel beyond it, and one wholly
    // outside gives an empty list; callers check for that before indexing.
    for (int y = std::max(0, r.y0); y < std::min(Height, r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(Width, r.x1); ++x)
            out.push_back(Luminance(image.GetPixel(x, y)));
    std::sort(out.begin(), out.end());
    return out;
}

// The test's true or false is added as 1 or 0; pixels outside the image don't count.
template <class Test>
int Count(const Bitmap& image, PixelRect r, Test test) {
    int count = 0;
    for (int y = std::max(0, r.y0); y < std::min(Height, r.y1); ++y)
        for (int x = std::max(0, r.x0); x < std::min(Width, r.x1); ++x) count += test(image.GetPixel(x, y));
    return count;
}

// Accepts null, so a lookup that found nothing counts as not shown.
bool Shown(const Engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

class UiScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / "honey_ui_screenshots";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Set before the test boots the game; the final 1 replaces a value inherited from the
        // environment.
        setenv("HONEY_DATA_DIR", folder.c_str(), 1);
        settings.prefsPath = (folder / "prefs.json").string();
        settings.windowWidth = Width;
        settings.windowHeight = Height;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    HoneyVac::AppSettings settings;
};

TEST_F(UiScreenshotTest, GoalPadsAndShopReadOnTheRenderedScreen) {
    auto context = Engine::OffscreenContext::Create(Width, Height);
    if (!context) GTEST_SKIP() << "no offscreen OpenGL context";
    Engine::Screen::SetSize(Width, Height);
    Engine::Runtime runtime(HoneyVac::HeadlessGame::RuntimeSettingsFor(settings, true));
    ASSERT_TRUE(HoneyVac::HeadlessGame::Boot(settings, runtime, false));
    Brisklet::Game::Autoplay::AutoplayBot bot(settings.bot, false);
    Engine::FrameRenderer& renderer = runtime.Service<Engine::FrameRenderer>();
    const float frameTime = HoneyVac::HeadlessGame::FrameTime();
    auto step = [&] {
        bot.Drive();
        runtime.Step(frameTime);
    };
    // Draws a single step and reads the pixels before detaching. That step moves the game one
    // frame past the state the caller looked at, so callers work out rectangles and the camera's
    // pose after the shot, to match the image.
    auto shoot = [&] {
        EXPECT_TRUE(renderer.Attach(*context));
        step();
        Bitmap shot;
        renderer.Frame()->ReadPixels(shot);
        renderer.Detach();
        return shot;
    };

    bool goalSeen = false, padsSeen = false, affordableSeen = false, unaffordableSeen = false;
    // Counts iterations, not game frames: each shot adds a step of its own.
    for (int frame = 0; frame < 8000 && !(goalSeen && padsSeen && affordableSeen && unaffordableSeen);
         ++frame) {
        step();
        const auto* main = Menu<Brisklet::Game::MainCanvas>::Instance();
        const Engine::Transform* goal = main ? main->transform().Find("Goal") : nullptr;
        if (!goalSeen && Shown(goal ? &goal->gameObject() : nullptr) && frame > 5) {
            const Bitmap shot = shoot();
            goalSeen = true;
            const PixelRect line = PixelsOf(goal->gameObject());
            const int yellow =
                Count(shot, line, [](Color c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; });
            EXPECT_GT(yellow, 60) << "the goal line's glyphs";
            const std::vector<float> hint =
                Luminances(shot, PixelsOf(main->transform().Find("Hint")->gameObject()));
            ASSERT_FALSE(hint.empty());
            // Sorted dark to light, the last value is the brightest pixel, taken as the text, and
            // the quarter point stands for what lies behind it. A few very dark pixels therefore
            // can't flatter the ratio, as the minimum would.
            const float backing = hint[hint.size() / 4], text = hint.back();
            EXPECT_GE(Contrast(text, backing), 3.0f)
                << "Tap to play: text " << text << ", backing " << backing;
            continue;
        }
        const auto* brain = Engine::GameObject::FindObjectOfType<Engine::CameraBrain>();
        const auto* sell = Engine::GameObject::FindObjectOfType<Brisklet::Game::SellArea>();
        const auto* upgrade = Engine::GameObject::FindObjectOfType<Brisklet::Game::UpgradeArea>();
        // Waits until the camera named "Opening" is active and no blend is running, since during a
        // blend the picture lies between two cameras.
        if (!padsSeen && brain && sell && upgrade && brain->ActiveVirtualCamera() &&
            brain->ActiveVirtualCamera()->gameObject().name() == "Opening" && !brain->IsBlending()) {
            const Bitmap shot = shoot();
            padsSeen = true;
            const CameraTest::View view(brain->ShownPose());
            // The casts give both pads one pointer type, which the list needs.
            for (const Engine::Component* pad : {static_cast<const Engine::Component*>(sell),
                                                 static_cast<const Engine::Component*>(upgrade)}) {
                // Starts inside out, so the first corner replaces all four sides; the result is
                // the box around the projected corners of a 2.5 by 2.5 square centred on the pad.
                // A corner at p.x 0.25 lands on column 67.
                PixelRect area{Width, Height, 0, 0};
                for (float dx : {-1.25f, 1.25f})
                    for (float dz : {-1.25f, 1.25f}) {
                        const CameraTest::ScreenPoint p =
                            view.Project(pad->transform().position() + Engine::Vector3(dx, 0, dz));
                        ASSERT_TRUE(p.OnScreen())
                            << pad->gameObject().name() << " is cut at the screen's edge";
                        area = {std::min(area.x0, static_cast<int>(p.x * Width)),
                                std::min(area.y0, static_cast<int>(p.y * Height)),
                                std::max(area.x1, static_cast<int>(p.x * Width)),
                                std::max(area.y1, static_cast<int>(p.y * Height))};
                    }
                const int white =
                    Count(shot, area, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
                EXPECT_GT(white, 15) << pad->gameObject().name() << ": the word on the pad";
                if (pad == sell) {
                    const int gold =
                        Count(shot, area, [](Color c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.35f; });
                    EXPECT_GT(gold, 20) << "the sell pad's coin reads as bright gold";
                }
            }
            continue;
        }
        const auto* shop = Menu<Brisklet::Game::GameCanvas>::Instance();
        // Until both kinds of card have been seen, every iteration with the panel open takes a new
        // shot and measures all three cards again.
        if (shop && Shown(shop->upgradePanel.get())) {
            const Bitmap shot = shoot();
            for (const char* card : {"Capacity", "Speed", "Size"}) {
                const Engine::Transform* cardObject = shop->upgradePanel->transform().Find(card);
                ASSERT_NE(cardObject, nullptr) << card;
                const PixelRect c = PixelsOf(cardObject->gameObject());
                // A strip inside the card's left edge, clear of its rounded corners and its text.
                const std::vector<float> strip =
                    Luminances(shot, {c.x0 + 2, (c.y0 + c.y1) / 2 - 4, c.x0 + 5, (c.y0 + c.y1) / 2 + 4});
                const std::vector<float> price =
                    Luminances(shot, PixelsOf(cardObject->Find("Price")->gameObject()));
                ASSERT_FALSE(strip.empty());
                ASSERT_FALSE(price.empty());
                // The median of the strip, 3 by 8 pixels when it lies inside the image, so index
                // 12 of 24. A card brighter than 0.9 counts as affordable, any other as not.
                const float background = strip[strip.size() / 2];
                (background > 0.9f ? affordableSeen : unaffordableSeen) = true;
                // front() is the darkest pixel, so the price must be darker than its card. On a
                // card of luminance 0.9 it may reach about 0.161, as 0.95 / 4.5 = 0.211, less
                // 0.05.
                EXPECT_GE(Contrast(background, price.front()), 4.5f)
                    << card << ": card " << background << ", price " << price.front() << " at frame "
                    << frame;
            }
        }
    }
    // Without these four, a sight that never appeared would pass unmeasured.
    EXPECT_TRUE(goalSeen);
    EXPECT_TRUE(padsSeen);
    EXPECT_TRUE(affordableSeen) << "a card the coins cover";
    EXPECT_TRUE(unaffordableSeen) << "a card the coins do not cover";
}

}  // namespace
