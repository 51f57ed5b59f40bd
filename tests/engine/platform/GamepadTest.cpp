// Game controllers through SDL: a virtual controller under the dummy video driver feeds the left
// stick to the engine's gamepad state and the on-screen stick, its south button taps the focused
// screen button through the event system, rumbles reach its motors, and without one nothing happens.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GamepadFocus.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {

// Drives the engine's gamepad support with virtual SDL controllers and reads the results from
// input state, screen widgets and recorded motor calls. Attach creates a pad, Axis and South set
// its raw state, and Frame pumps SDL before stepping the engine so that the step sees the new
// input. Rumble goes the other way: a request made through Input is carried out by the next pump
// and ends up in Motors by way of RecordRumble. SDL is started once for the suite, while runtime,
// event handler and pads belong to a single test.
struct Motors {
    std::vector<std::pair<Uint16, Uint16>> calls;
};

// Called by SDL with the userdata pointer of the pad's descriptor. The return value 0 tells SDL
// that the rumble succeeded.
int RecordRumble(void* motors, Uint16 low, Uint16 high) {
    static_cast<Motors*>(motors)->calls.emplace_back(low, high);
    return 0;
}

class GamepadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before SDL_Init, which picks the video driver; the dummy one needs no
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override { Screen::Reset(); }
    // Runs before the fixture's members are destroyed, so the pads are gone while the recorder
    // they point to still exists. The screen is reset on both sides of a test because its state is
    // static.
    void TearDown() override {
        for (int device : attached) SDL_JoystickDetachVirtual(device);
        for (SDL_Joystick* joystick : handles) SDL_JoystickClose(joystick);
        Screen::Reset();
    }

    // Attaches a virtual game controller (with motors unless told otherwise); returns its joystick.
    SDL_Joystick* Attach(bool withRumble = true) {
        // Zeroed, so a pad attached without rumble has a null callback, and that is how it reports
        // having no motors.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // Axis and South pass controller enum values as raw joystick indices, so the pad needs a
        // slot for each of them.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        desc.userdata = &motors;
        if (withRumble) desc.Rumble = RecordRumble;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_GE(device, 0) << SDL_GetError();
        attached.push_back(device);
        SDL_Joystick* joystick = SDL_JoystickOpen(device);
        handles.push_back(joystick);
        return joystick;
    }
    // The pad must come from Attach and not be detached yet: its position in handles also selects
    // the entry in attached, and an unknown pad would index past the end.
    void Detach(SDL_Joystick* joystick) {
        const int device =
            static_cast<int>(std::find(handles.begin(), handles.end(), joystick) - handles.begin());
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(attached[device]);
        handles.erase(handles.begin() + device);
        attached.erase(attached.begin() + device);
    }
    // Changes the virtual pad's stored state; SDL turns it into events at the next pump, so a test
    // sees nothing before Frame.
    static void Axis(SDL_Joystick* pad, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
    }
    static void South(SDL_Joystick* pad, bool down) {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
    }
    // Pumps SDL into the engine and runs one frame, as the windowed loop does.
    void Frame() {
        events.Pump();
        runtime.Step();
    }

    // A screen canvas over the default 1080x1920 screen, at scale 1.
    static Canvas* MakeCanvas(int sortingOrder) {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // An image at rect (canvas units, bottom-left origin) below parent, with a T on its object.
    template <class T>
    static T* Make(const char* name, Component* parent, Rect rect) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors and the pivot at the bottom left, the anchored position is the lower
        // left corner and sizeDelta is the plain size.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = rect.min();
        rt->sizeDelta = rect.size();
        go->AddComponent<Image>();
        return go->AddComponent<T>();
    }
    Button* CountedButton(const char* name, Component* parent, Rect rect, int& clicks) {
        auto* button = Make<Button>(name, parent, rect);
        // Holds the counter by reference, so the caller's variable has to outlive any possible
        // click.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    Motors motors;
    // Parallel to handles: the same position in both vectors describes the same pad, so entries
    // are added and erased in pairs.
    std::vector<int> attached;
    std::vector<SDL_Joystick*> handles;
    Runtime runtime;
    // Declared after the runtime, so it is created later and destroyed earlier. The empty callback
    // keeps the tests from writing preferences.
    PlatformEvents events{{.flushPreferences = [] {}}};
};

TEST_F(GamepadTest, TheLeftStickDrivesTheOnScreenStickWithYUpAndADeadZone) {
    Canvas* canvas = MakeCanvas(0);
    auto* stick = Make<Joystick>("Stick", canvas, {100, 100, 400, 400});
    SDL_Joystick* pad = Attach();
    // The pump in this frame delivers the arrival of the pad; before it the engine does not know
    // the controller.
    Frame();
    ASSERT_TRUE(Input::gamepadConnected());
    struct Case {
        Sint16 x, y;  // SDL's raw axes, y down
        Vector2 expected;
    };
    // 3000 is about 0.09 of full range and counts as rest. -19660 is 0.6 upwards and must read
    // 0.5, which fits a dead zone of 0.2 with the remainder stretched to full range: (0.6 - 0.2) /
    // (1 - 0.2). Positive raw y points down, hence the flipped signs.
    for (const Case& c :
         {Case{0, 0, {}}, Case{3000, -3000, {}}, Case{32767, 0, {1.0f, 0.0f}}, Case{0, 32767, {0.0f, -1.0f}},
          Case{0, -19660, {0.0f, 0.5f}}, Case{-32768, 0, {-1.0f, 0.0f}}}) {
        Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Frame();
        SCOPED_TRACE(testing::Message() << "raw " << c.x << ", " << c.y);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-3f);
    }
    Detach(pad);
    Frame();
    EXPECT_FALSE(Input::gamepadConnected());
    // The last case left the stick fully to the left, so zero here means that losing the pad also
    // resets its axes.
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
}

TEST_F(GamepadTest, TheSouthButtonClicksTheLargestButtonOfTheTopCanvasThroughTheEventSystem) {
    // One counter per button, so a click that lands on the wrong one shows up in the sum below.
    int below = 0, disabled = 0, hidden = 0, icon = 0, wide = 0, main = 0, twin = 0;
    Button* belowButton = CountedButton("Below", MakeCanvas(0), {0, 0, 1080, 1920}, below);  // and bigger
    Canvas* top = MakeCanvas(5);
    // At 160000 square units this button and the next are larger than Main, so they would win on
    // size alone; one is not interactable and the other lets taps pass through.
    CountedButton("Disabled", top, {0, 0, 400, 400}, disabled)->SetInteractable(false);
    Button* passThrough = CountedButton("PassThrough", top, {400, 0, 400, 400}, hidden);
    passThrough->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // 200 x 200 is 40000, below 1/40 of 1080 x 1920, which is 51840. Wide has 60000 and just
    // qualifies.
    CountedButton("Gear", top, {880, 1720, 200, 200}, icon);  // under 1/40 of the screen
    Button* wideButton = CountedButton("Wide", top, {0, 500, 300, 200}, wide);
    Button* mainButton = CountedButton("Main", top, {300, 800, 500, 200}, main);
    Button* twinButton = CountedButton("Twin", top, {300, 1100, 500, 200}, twin);  // as large, later
    SDL_Joystick* pad = Attach();
    Frame();
    // Main and Twin tie at 100000 and the earlier one wins. The press point is Main's centre: 300
    // + 250 and 800 + 100.
    EXPECT_EQ(GamepadFocus::FocusedButton(), mainButton);
    EXPECT_EQ(GamepadFocus::PressPoint(), Vector2(550, 900));

    South(pad, true);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_EQ(mainButton->currentState(), SelectionState::Pressed);  // held like a finger
    // The press alone does not click; the click comes with the release, as for a touch.
    EXPECT_EQ(main, 0);
    South(pad, false);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));
    EXPECT_EQ(main, 1);
    EXPECT_EQ(below + disabled + hidden + icon + wide + twin, 0);

    const struct {
        Button* hide;
        Button* next;  // the focus once hide is gone
    } table[] = {{mainButton, twinButton}, {twinButton, wideButton}, {wideButton, belowButton}};
    for (const auto& step : table) {
        step.hide->gameObject().SetActive(false);
        // No frame runs after hiding, so the focus is worked out from the current state at the
        // time of the call.
        EXPECT_EQ(GamepadFocus::FocusedButton(), step.next) << step.hide->gameObject().name();
    }
    South(pad, true);
    Frame();
    South(pad, false);
    Frame();
    EXPECT_EQ(below, 1) << "the top canvas has only its icon left: the focus is on the canvas below";
    belowButton->gameObject().SetActive(false);
    // Gear is still active and clickable here, but too small to qualify.
    EXPECT_EQ(GamepadFocus::FocusedButton(), nullptr) << "an icon never takes the focus";
    EXPECT_EQ(icon, 0);
}

TEST_F(GamepadTest, APressAndReleaseWithinOnePumpClicksOnceInOneFrame) {
    int clicks = 0;
    CountedButton("Main", MakeCanvas(0), {300, 800, 500, 200}, clicks);
    SDL_Joystick* pad = Attach();
    Frame();
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    // Events carry the instance id of the pad, not the device index it was opened with.
    press.cbutton.which = SDL_JoystickInstanceID(pad);
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event release = press;
    release.type = SDL_CONTROLLERBUTTONUP;
    // Handed over directly because a virtual pad keeps just its latest state: setting the button
    // down and up before one pump would produce no events.
    events.Handle(press);
    events.Handle(release);
    runtime.Step();
    // Both edges have to be visible in the same frame, or a quick tap would get lost.
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));
    EXPECT_EQ(clicks, 1);
    runtime.Step();
    // The next frame finds the button up and must not repeat the click.
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GamepadTest, WithoutAFocusedButtonTheSouthButtonTapsTheScreenCentre) {
    SDL_Joystick* pad = Attach();
    Frame();
    EXPECT_EQ(GamepadFocus::FocusedButton(), nullptr);
    South(pad, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // a "tap anywhere" screen sees a tap
    // The centre of the default 1080 x 1920 screen. The tap arrives as mouse button 0, so code
    // that knows nothing of gamepads reacts to it.
    EXPECT_EQ(Input::mousePosition(), Vector2(540, 960));
    South(pad, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(GamepadTest, RumblesReachTheMotorsOfAPadThatHasThem) {
    SDL_Joystick* pad = Attach();
    Frame();
    ASSERT_TRUE(Input::gamepadCanRumble());
    EXPECT_TRUE(Input::RumbleGamepad({.lowFrequency = 0.5f, .highFrequency = 1.0f, .seconds = 0.2f}));
    // RumbleGamepad just queues the request; the pump passes it to the pad.
    events.Pump();
    ASSERT_EQ(motors.calls.size(), 1u);
    // Strengths from 0 to 1 are scaled to 65535 and cut off: 0.5 gives 32767.5 and so 32767.
    EXPECT_EQ(motors.calls[0], std::make_pair(Uint16{32767}, Uint16{65535}));
    events.Pump();  // played once
    EXPECT_EQ(motors.calls.size(), 1u);

    Detach(pad);
    Attach(false);  // a pad without motors
    // One frame handles both the removal of the old pad and the arrival of the new one.
    Frame();
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_FALSE(Input::gamepadCanRumble());
    EXPECT_FALSE(Input::RumbleGamepad({.lowFrequency = 1.0f, .seconds = 0.2f}));
    events.Pump();
    // The refused request left nothing in the queue, so the count is still that of the first pad.
    EXPECT_EQ(motors.calls.size(), 1u);
}

TEST_F(GamepadTest, WithoutAControllerNothingHappens) {
    int clicks = 0;
    // Covers the whole screen, so a tap at any point would be counted.
    CountedButton("Button", MakeCanvas(0), {0, 0, 1080, 1920}, clicks);
    Frame();
    EXPECT_FALSE(Input::gamepadConnected());
    EXPECT_FALSE(Input::RumbleGamepad({.lowFrequency = 1.0f, .highFrequency = 1.0f, .seconds = 1.0f}));
    GamepadRumble taken;
    // The refused rumble must not stay queued, where a pad connected later would play it.
    EXPECT_FALSE(Input::TakeGamepadRumble(taken));
    // Events of a controller that was never opened are ignored.
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    // An id that belongs to no opened pad; both events and the later release have to be dropped
    // because of it.
    press.cbutton.which = 4711;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 4711;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = 32767;
    events.Handle(press);
    events.Handle(axis);
    press.type = SDL_CONTROLLERBUTTONUP;
    events.Handle(press);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(GamepadTest, APadPulledWhileHeldReleasesItsButtonsAndTheNextPadTakesOver) {
    SDL_Joystick* first = Attach();
    Frame();
    // Attached without motors so that gamepadCanRumble tells which pad is in use: true for the
    // first, false for the second.
    SDL_Joystick* second = Attach(false);
    Frame();
    EXPECT_TRUE(Input::gamepadCanRumble());  // still the first one
    South(first, true);
    Axis(first, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frame();
    ASSERT_TRUE(Input::GetGamepadButton(GamepadButton::South));
    // Pulled with the button down and the stick fully to the right. No release event is set up by
    // the test, so the engine has to produce the release itself or the button would stay held.
    Detach(first);
    Frame();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
    EXPECT_TRUE(Input::gamepadConnected());  // the second pad, without motors
    // The second pad takes over in the same frame, without being attached again.
    EXPECT_FALSE(Input::gamepadCanRumble());
    Axis(second, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Frame();
    // Compared exactly: -32768 / 32767 lies slightly beyond -1, so the value must be limited to
    // the range.
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), -1.0f);
}

}  // namespace
}  // namespace Engine
