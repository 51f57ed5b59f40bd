// The menu's ImGui window, driven headless through a real ImGui context (no GL): it lists the levels,
// clicks on its entries, found by hovering them, do what the menu's actions do, and SDL presses on it
// reach the menu but not the game.
#include <gtest/gtest.h>

#include "DebugFixture.h"

#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/content/Prefab.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/debug/DebugMenuOverlay.h"

namespace {

namespace Common = Brisklet::Tavoro::Common;
using Common::DebugMenu;
using Common::DebugMenuOverlay;
using Strings = std::vector<std::string>;

class DebugMenuOverlayTest : public HoneyTest::DebugFixture {
protected:
    DebugMenu* menu = nullptr;
    ImGuiContext* imgui = nullptr;

    void SetUp() override {
        DebugFixture::SetUp();
        imgui = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1080, 1920);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // ImGui draws nothing before its fonts exist
    }
    void TearDown() override {
        ImGui::DestroyContext(imgui);
        DebugFixture::TearDown();
    }

    void OpenMenu() {
        menu = Engine::Instantiate<DebugMenu>(Engine::Ref<Engine::Prefab>(
            Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Resources/DebugMenu")));
        ASSERT_NE(menu, nullptr);
        runtime->Step();  // the level list is filled before the menu's first frame
    }
    /// One ImGui frame with the pointer at `at`, pressed or not, drawing whatever menu is open.
    static void Frame(ImVec2 at, bool pressed = false) {
        ImGui::GetIO().MousePos = at;
        ImGui::GetIO().MouseDown[0] = pressed;
        FrameFromInput();
    }
    /// One ImGui frame with the pointer as the events left it.
    static void FrameFromInput() {
        ImGui::NewFrame();
        DebugMenuOverlay::Draw();
        ImGui::Render();
    }
    /// The menu's window if the last frame drew it.
    static ImGuiWindow* Window() {
        ImGuiWindow* window = ImGui::FindWindowByName(DebugMenuOverlay::WindowName);
        return window != nullptr && window->Active ? window : nullptr;
    }
    /// A point on the entry whose ImGui label (or "###" id) is `label`, found by hovering over the window.
    static std::optional<ImVec2> Find(const char* label) {
        Frame(ImVec2(0, 0));
        ImGuiWindow* window = Window();
        if (window == nullptr) return std::nullopt;
        const ImGuiID id = window->GetID(label);
        for (float y = window->Pos.y; y < window->Pos.y + window->Size.y; y += 4.0f) {
            for (float x = window->Pos.x; x < window->Pos.x + window->Size.x; x += 8.0f) {
                // A few pixels in from the grid point: still on the entry once halved to SDL's points.
                Frame(ImVec2(x + 6.0f, y + 4.0f));
                if (GImGui->HoveredId == id) return ImVec2(x + 6.0f, y + 4.0f);
            }
        }
        return std::nullopt;
    }
    /// Hovers, presses and releases the entry, then runs a game frame (deferred destruction, prefs).
    void Click(const char* label) {
        const std::optional<ImVec2> at = Find(label);
        ASSERT_TRUE(at.has_value()) << "no entry " << label << " in the menu's window";
        Frame(*at);
        Frame(*at, true);
        Frame(*at);
        runtime->Step();
    }
};

class DebugMenuInputTest : public DebugMenuOverlayTest {
protected:
    Engine::PlatformEvents events;

    void SetUp() override {
        DebugMenuOverlayTest::SetUp();
        events.SetWindowSizes({540, 960}, {1080, 1920});  // two pixels per point, as on a phone
    }
    /// An SDL left-button event at a point of ImGui's (pixels from the top-left).
    void Button(Uint32 type, ImVec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x / 2);
        e.button.y = static_cast<int>(at.y / 2);
        events.Handle(e);
    }
    void Move(ImVec2 at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(at.x / 2);
        e.motion.y = static_cast<int>(at.y / 2);
        events.Handle(e);
    }
    /// A game frame (input latched, canvases clicked) and an ImGui frame, as the windowed loop runs them.
    void Step() {
        runtime->Step();
        FrameFromInput();
    }
};

TEST_F(DebugMenuInputTest, APressOnTheWindowClicksTheMenuAndNotTheGame) {
    OpenMenu();
    const std::optional<ImVec2> next = Find("Next level");
    ASSERT_TRUE(next.has_value());
    Move(*next);
    Step();
    Button(SDL_MOUSEBUTTONDOWN, *next);
    Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    Button(SDL_MOUSEBUTTONUP, *next);
    Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(loader->calls, Strings{"next"});

    const ImVec2 outside(20, 20);
    Button(SDL_MOUSEBUTTONDOWN, outside);
    Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(Engine::Input::mousePosition(), Engine::Vector2(20, 1900));
    Button(SDL_MOUSEBUTTONUP, outside);
    Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    EXPECT_EQ(loader->calls, Strings{"next"});
}

TEST_F(DebugMenuInputTest, AQuickTapInOnePumpStillClicksAndFingersOnTheWindowStayOffTheGame) {
    OpenMenu();
    const std::optional<ImVec2> reload = Find("Reload level");
    ASSERT_TRUE(reload.has_value());
    Button(SDL_MOUSEBUTTONDOWN, *reload);  // a touch: it moves and presses in the same pump
    Button(SDL_MOUSEBUTTONUP, *reload);
    Step();
    Move(*reload);  // the next pump lets go of the press the frame has seen
    Step();
    EXPECT_EQ(loader->calls, Strings{"reload"});

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 1;
    finger.tfinger.x = reload->x / 1080.0f;
    finger.tfinger.y = reload->y / 1920.0f;
    events.Handle(finger);
    Step();
    for (const Engine::PointerState& pointer : Engine::Input::pointers())
        EXPECT_FALSE(pointer.active) << pointer.id;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.02f;  // above the window
    events.Handle(finger);
    Step();
    EXPECT_TRUE(Engine::Input::pointers()[1].active);
}

TEST_F(DebugMenuOverlayTest, ListsEveryLevelAndLoadsTheChosenOne) {
    OpenMenu();
    for (const char* level : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(Find(level).has_value()) << level;
    EXPECT_FALSE(Find("6").has_value());
    Click("3");
    EXPECT_EQ(menu->levelDropdown->value(), 2);
    EXPECT_TRUE(loader->calls.empty());  // choosing a level only selects it
    Click("###Load level");
    EXPECT_EQ(loader->calls, Strings{"index 2"});
}

TEST_F(DebugMenuOverlayTest, EachButtonCallsItsAction) {
    struct Case {
        const char* label;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Next level", [this] { EXPECT_EQ(loader->calls, Strings{"next"}); }},
        {"Reload level", [this] { EXPECT_EQ(loader->calls, Strings{"reload"}); }},
        {"###Toggle UI",
         [this] {
             EXPECT_FALSE(DebugMenu::UIEnabled());
             menu->ToggleUI();  // the flag lives for the process
         }},
        {"Delete saves", [] { EXPECT_FALSE(Engine::Preferences::HasKey("Coin")); }},
        {"Close", [] { EXPECT_TRUE(All<DebugMenu>().empty()); }},
    };
    const auto prefs = std::filesystem::temp_directory_path() / "honey-debug-overlay-prefs.json";
    Engine::Preferences::SetFilePath(prefs.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        loader->calls.clear();
        Engine::Preferences::SetInt("Coin", 120);
        OpenMenu();
        Click(c.label);
        c.check();
        if (!All<DebugMenu>().empty()) Engine::Object::DestroyImmediate(&menu->gameObject());
    }
    Engine::Preferences::DeleteAll();
    std::filesystem::remove(prefs);
}

TEST_F(DebugMenuOverlayTest, TheWindowStandsInForTheTemplatesCanvasControlsWhileHideAndShowUIReachTheGame) {
    Engine::Canvas* game = Engine::GameObject::Create("Game UI")->AddComponent<Engine::Canvas>();
    OpenMenu();
    Engine::Canvas* controls = menu->GetComponent<Engine::Canvas>();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->enabled());  // headless, without the window, the template's controls serve
    Frame(ImVec2(0, 0));
    EXPECT_FALSE(controls->enabled());
    EXPECT_TRUE(game->enabled());
    Click("###Toggle UI");
    EXPECT_FALSE(game->enabled());
    Click("###Toggle UI");
    EXPECT_TRUE(DebugMenu::UIEnabled());
    EXPECT_TRUE(game->enabled());
    EXPECT_FALSE(controls->enabled());  // not even for the frame after showing the UI again
    Engine::Object::DestroyImmediate(&game->gameObject());
}

TEST_F(DebugMenuOverlayTest, TheWindowShowsFromTheMenusFirstFrameAndGoesWithIt) {
    Frame(ImVec2(0, 0));
    EXPECT_EQ(Window(), nullptr);
    OpenMenu();
    Frame(ImVec2(0, 0));
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->Hidden);  // a screenshot taken on this frame shows it
    Frame(ImVec2(0, 0));
    EXPECT_FALSE(Window()->ScrollbarY);  // sized to hold every entry
    menu->SetEnabled(false);
    Frame(ImVec2(0, 0));
    EXPECT_EQ(Window(), nullptr);
    menu->SetEnabled(true);
    menu->CloseDebugMenu();
    runtime->Step();
    Frame(ImVec2(0, 0));
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(DebugMenuOverlayTest, ALevelListTallerThanTheDisplayScrollsInsideIt) {
    database->count = 400;
    OpenMenu();
    Frame(ImVec2(0, 0));
    Frame(ImVec2(0, 0));  // ImGui sizes the scrollbar from the content of the frame before
    ASSERT_NE(Window(), nullptr);
    EXPECT_GE(Window()->Pos.y, 0.0f);
    EXPECT_LE(Window()->Pos.y + Window()->Size.y, 1920.0f);
    EXPECT_TRUE(Window()->ScrollbarY);
}

}  // namespace
#endif
