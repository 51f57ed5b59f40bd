/*
 * Drives the engine's platform layer with hand-made SDL events and checks the resulting input,
 * screen, pause, preference and quit state. The Push helpers put events on SDL's process-wide
 * queue, and Frame() drains that queue through PlatformEvents::Pump() before Runtime::Step(), so a
 * test pushes first, calls Frame() and then reads the static Input, Screen, Time or Application
 * state. Much of that state outlives a fixture object, which is why SetUp empties the queue and
 * TearDown resets Application and Screen. Coordinates enter in window points or finger fractions
 * measured from the top, and are expected back in pixels measured from the bottom left.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyMapping.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

// Records focus notices in order, so a test can check both how many arrived and what they said.
class FocusProbe : public Behaviour {
public:
    std::vector<bool> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused); }
};

// Synthetic SDL events pushed through SDL's own queue under the dummy video driver (no display).
class PlatformEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver during SDL_Init, so the variable has to be set first.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        // Events left by SDL_Init or by an earlier test would otherwise be pumped as part of this
        // test's first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        events.SetWindowSizes({100, 200}, {200, 400});  // a high-density window: two pixels per point
    }
    // gtest runs this before it destroys the fixture, so runtime and events are still alive here.
    void TearDown() override {
        Application::ResetForTests();
        Screen::Reset();
    }

    // SDL_PushEvent returns 1 when the event is queued, 0 when it is filtered out and a negative
    // value on error. The fatal assertion leaves this helper but not the test that called it.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Takes x and y in window points from the top left. The default which of 0 stands for an
    // ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
    void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Takes x and y as fractions of the window, 0 to 1 from the top left, unlike the mouse
    // helpers, which use points.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // A nonzero repeat marks the key-down as auto-repeat of a key that is already held.
    void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Push(e);
    }
    // The windowID stays 0, so the event belongs to no real SDL window. For a size change, data1
    // and data2 carry the width and height in points.
    void PushWindow(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        Push(e);
    }
    // Pumps the queue into the engine and runs one frame, as the windowed loop does.
    void Frame() {
        // Pumping first lets the step that follows see this frame's input; the other way round,
        // events would show up a frame late.
        events.Pump();
        runtime.Step();
    }
    // Returns null when no active pointer has this id. The tests look the pointer up again after
    // each Frame() instead of keeping the result.
    static const PointerState* Pointer(int id) {
        for (const PointerState& p : Input::pointers())
            if (p.active && p.id == id) return &p;
        return nullptr;
    }

    Runtime runtime;
    int flushes = 0;
    // The hook counts flush requests instead of writing preferences. It captures this, which holds
    // because events is declared after flushes and so is destroyed before it.
    PlatformEvents events{{.flushPreferences = [this] { ++flushes; }}};
};

// With 100 x 200 points on 200 x 400 pixels, the point (10, 50) doubles to (20, 100) from the top,
// and 400 - 100 gives (20, 300). The move to (30, 150) gives (60, 100) in the same way.
TEST_F(PlatformEventsTest, LeftMouseButtonIsPointerZeroInPixelsFromTheBottomLeft) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 50);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 300));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 150;
    Push(move);
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(60, 100));

    PushButton(SDL_MOUSEBUTTONUP, 30, 150);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A pointer stays active during the frame of its release, so the lookup still finds it, and
    // pressPosition keeps the place of the press rather than that of the release.
    EXPECT_EQ(Pointer(0)->pressPosition, Vector2(20, 300));
}

TEST_F(PlatformEventsTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_BUTTON_RIGHT);
    // The touch behind such an event also arrives as a finger event, so accepting both would turn
    // one touch into two pointers.
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Pointer(0), nullptr);
}

// SDL finger ids are arbitrary numbers, so pointer ids come from slots: here 987654321 becomes
// pointer 1 and 3 becomes pointer 2. The fraction (0.25, 0.25) of 200 x 400 pixels is (50, 100)
// from the top, which is (50, 300) from the bottom.
TEST_F(PlatformEventsTest, FingersArePointersFromOneAndTheirSlotsAreReused) {
    PushFinger(SDL_FINGERDOWN, 987654321, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 3, 0.5f, 1.0f);
    Frame();
    ASSERT_NE(Pointer(1), nullptr);
    ASSERT_NE(Pointer(2), nullptr);
    EXPECT_EQ(Pointer(1)->position, Vector2(50, 300));
    EXPECT_EQ(Pointer(2)->position, Vector2(100, 0));
    EXPECT_TRUE(Pointer(1)->pressedThisFrame);

    // The motion must reach pointer 2 through the finger id, although finger 3 was the second to
    // land.
    PushFinger(SDL_FINGERMOTION, 3, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 987654321, 0.25f, 0.25f);
    Frame();
    EXPECT_EQ(Pointer(2)->position, Vector2(100, 200));
    EXPECT_TRUE(Pointer(1)->releasedThisFrame);

    PushFinger(SDL_FINGERDOWN, 42, 0.0f, 0.0f);  // a new finger takes the freed slot
    PushFinger(SDL_FINGERUP, 5, 0.0f, 0.0f);     // an unknown finger lifting changes nothing
    Frame();
    ASSERT_NE(Pointer(1), nullptr);
    EXPECT_TRUE(Pointer(1)->pressedThisFrame);
    EXPECT_EQ(Pointer(1)->position, Vector2(0, 400));
    EXPECT_TRUE(Pointer(2)->pressed);
}

TEST_F(PlatformEventsTest, KeysMapToEngineKeysAndRepeatsAreNotNewPresses) {
    // Both Return and the keypad Enter give KeyCode::Return, while keys without an engine
    // counterpart give KeyCode::None.
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_w, KeyCode::W},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_LSHIFT, KeyCode::None},
        {SDLK_F13, KeyCode::None},
    };
    for (auto [sdl, engine] : table) EXPECT_EQ(KeyFromSdl(sdl), engine) << SDL_GetKeyName(sdl);

    PushKey(SDL_KEYDOWN, SDLK_w);
    PushKey(SDL_KEYDOWN, SDLK_s, 1);  // a repeat without its first press
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    PushKey(SDL_KEYUP, SDLK_w);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

// After the resize the scale is 1, so the point (10, 50) lands at x = 10 and y = 500 - 50 = 450.
// Keeping the old factor of two would give x = 20.
TEST_F(PlatformEventsTest, ResizeSetsTheScreenAndRescalesThePointer) {
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 500);  // no SDL window: pixels equal points
    Frame();
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 50);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 450));
}

TEST_F(PlatformEventsTest, LosingFocusPausesNotifiesAndFlushesOnceAndRegainingRestoresTheScale) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    runtime.Step();  // started behaviours hear about the focus
    // A scale other than 1 shows that regaining focus brings back the earlier value and not a
    // fixed one.
    Time::SetTimeScale(0.5f);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The second loss arrives while already paused and must not add another flush or notice, hence
    // the single flush and single false below.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_TRUE(events.focus().paused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The loss is pumped before the step, so the very frame that receives it already has no
    // elapsed time.
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(probe->calls, std::vector<bool>{false});

    // The return comes as the app's foreground event rather than as a window focus gain, so it has
    // to end a pause that a window event began.
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERFOREGROUND;
    Push(background);
    Frame();
    EXPECT_FALSE(events.focus().paused());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(probe->calls, (std::vector<bool>{false, true}));
}

// Pauses from different holders add up: the scale stays 0 until the last one is released,
// whichever goes first, and then the scale from before returns.
TEST_F(PlatformEventsTest, TheFocusPauseAndAnotherHeldPauseEndInEitherOrder) {
    FocusPause focus({.flushPreferences = [] {}});
    Time::SetTimeScale(0.5f);
    struct Order {
        bool focusEndsFirst;
    };
    // The second round also relies on the first having put the scale back to 0.5.
    for (Order order : {Order{true}, Order{false}}) {
        SCOPED_TRACE(order.focusEndsFirst ? "focus first" : "other first");
        focus.Lose();
        Time::HoldPause();  // a settings panel, say, opened meanwhile
        if (order.focusEndsFirst) {
            focus.Regain();
            EXPECT_EQ(Time::timeScale(), 0.0f) << "the other pause still holds";
            Time::ReleasePause();
        } else {
            Time::ReleasePause();
            EXPECT_EQ(Time::timeScale(), 0.0f) << "the focus pause still holds";
            focus.Regain();
        }
        EXPECT_EQ(Time::timeScale(), 0.5f);
    }
    Time::HoldPause();
    Time::SetTimeScale(2.0f);  // a scale set while paused waits for the end of the pause
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::ReleasePause();
    // The hold after this shows that the extra release is not remembered; if it were, it would
    // cancel that hold and the scale would stay 2.
    Time::ReleasePause();  // one release too many is ignored
    EXPECT_EQ(Time::timeScale(), 2.0f);
    Time::HoldPause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::ReleasePause();
}

TEST_F(PlatformEventsTest, WithoutAFlushHookLosingFocusWritesThePreferencesAtOnce) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("honey-focus-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "prefs.json").string();
    Preferences::SetFilePath(path);
    {
        // Has no flush hook, unlike the fixture's events. No Runtime::Step() runs in this test, so
        // the file can come from the focus loss alone and not from the end of a frame.
        PlatformEvents plain;
        Preferences::SetInt("Coin", 7);  // not saved before the end of a frame
        ASSERT_FALSE(fs::exists(path));
        PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        plain.Pump();
        // A second store reads the file from disk, so this checks what was written and not the
        // values in memory.
        EXPECT_EQ(PrefsStore(path).GetInt("Coin"), 7);
        EXPECT_TRUE(plain.focus().paused());
    }
    // Preferences is static and would keep pointing at this test's file. Switching before
    // remove_all means anything written during the switch goes with the folder.
    Preferences::SetFilePath((folder / "other.json").string());
    fs::remove_all(folder);
}

TEST_F(PlatformEventsTest, QuitAndWindowCloseAskTheLoopToStop) {
    for (Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
        // The quit request is static state; without this reset the first round's request would
        // still be set in the second.
        Application::ResetForTests();
        type == SDL_QUIT ? Push(SDL_Event{.type = SDL_QUIT}) : PushWindow(SDL_WINDOWEVENT_CLOSE);
        EXPECT_FALSE(Application::quitRequested());
        Frame();
        EXPECT_TRUE(Application::quitRequested());
    }
}

}  // namespace
}  // namespace Engine
