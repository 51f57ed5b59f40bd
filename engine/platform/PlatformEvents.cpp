/*
 * Drains SDL's event queue on each Pump and turns it into engine input, focus, window-size and
 * quit calls. Handle offers an event to the development overlay first, if that is built in, and
 * then passes it by type to the window, touch or controller handlers. Mouse and touch positions
 * arrive measured from the top-left and leave as pixels from the bottom-left, scaled by the sizes
 * SetWindowSizes keeps. Mouse, fingers and the gamepad's south button all end up as pointer
 * presses.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

#if HONEY_DEVELOPMENT_BUILD
#include <imgui.h>
#include <imgui_internal.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "engine/core/Application.h"
#include "engine/math/Scalar.h"
#include "engine/platform/GamepadFocus.h"
#include "engine/platform/KeyMapping.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

void UpdateDpi(SDL_Window* window) {
    float dpi = 0.0f;
    // Negative for no window or an unknown display; the DPI set before then stays.
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : -1;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Screen::SetDpi(dpi);
}

#ifdef __EMSCRIPTEN__
// A hidden tab gets no animation frames, so the pump would only see the change once the tab is
// back: the pause (and its save, which the page then stores) happens in the browser's event itself.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* focus) {
    event->hidden ? static_cast<FocusPause*>(focus)->Lose() : static_cast<FocusPause*>(focus)->Regain();
    return EM_FALSE;
}
#endif

#if HONEY_DEVELOPMENT_BUILD
// Whether a point (ImGui's pixels, from the top-left) is on a window of the current ImGui context's last
// frame. Checked against the drawn windows, not WantCaptureMouse: a touch moves and presses in one pump,
// before ImGui has had a frame to notice the pointer is over it.
bool OnOverlayWindow(ImVec2 at) {
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->Active && !window->Hidden && window->Rect().Contains(at)) return true;
    return false;
}
#endif

constexpr float AxisRange = 32767.0f;
constexpr float MotorRange = 65535.0f;

bool AxisFromSdl(Uint8 axis, GamepadAxis& out, bool& flip) {
    // SDL's y grows downwards; the engine's grows upwards.
    flip = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        default:
            return false;
    }
}

bool ButtonFromSdl(Uint8 button, GamepadButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        default:
            return false;
    }
}

// Clamped first, because a float beyond the range of Uint16 has no defined conversion. 0.5 gives
// 32767, the fraction being cut off.
Uint16 MotorStrength(float strength) {
    return static_cast<Uint16>(Scalar::Clamp01(strength) * MotorRange);
}

}  // namespace

PlatformEvents::PlatformEvents(Settings settings) : _focus(std::move(settings)) {
    // Controllers attached now arrive as device-added events at the next pump.
    _controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
#ifdef __EMSCRIPTEN__
    // The browser keeps the address of _focus until the destructor clears the callback, so this
    // object must stay where it is.
    emscripten_set_visibilitychange_callback(&_focus, EM_FALSE, OnVisibilityChange);
#endif
}

PlatformEvents::~PlatformEvents() {
#ifdef __EMSCRIPTEN__
    // Drops every visibility listener of the page's C++ side (SDL's too: the game reads visibility here).
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
#endif
    // The controller is closed while its subsystem still runs, and the subsystem is quit only if
    // the constructor managed to start it.
    CloseController();
    if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PlatformEvents::SetWindowSizes(Vector2 points, Vector2 pixels) {
    // Empty sizes are dropped and the last good ones kept, since MousePixels divides by _points.
    if (points.x <= 0.0f || points.y <= 0.0f || pixels.x <= 0.0f || pixels.y <= 0.0f) return;
    _points = points;
    _pixels = pixels;
    Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

int PlatformEvents::Pump() {
#if HONEY_DEVELOPMENT_BUILD
    ReleaseOverlayButton();
#endif
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
        ++count;
    }
    // Comes after the events, so the rumble goes to the controller that is connected now.
    PlayRumble();
    return count;
}

// Window points become drawable pixels and y is turned over: in an 800 x 600 window with 1600 x
// 1200 pixels, the mouse at (100, 50) gives (200, 1100).
Vector2 PlatformEvents::MousePixels(int x, int y) const {
    const float sx = _pixels.x / _points.x;
    const float sy = _pixels.y / _points.y;
    return {static_cast<float>(x) * sx, _pixels.y - static_cast<float>(y) * sy};
}

// SDL gives touches as fractions of the window from the top-left: (0.25, 0.25) on 1600 x 1200
// pixels is (400, 900).
Vector2 PlatformEvents::TouchPixels(float x, float y) const {
    return {x * _pixels.x, (1.0f - y) * _pixels.y};
}

// Slot i is pointer i + 1, as pointer 0 is the mouse. Only a finger going down claims a slot, the
// lowest free one; moves and releases just look theirs up. Fingers 7 and 9 get pointers 1 and 2;
// once 7 lifts, the next new finger gets 1 again.
int PlatformEvents::FingerPointer(int64_t finger, bool claim) {
    for (int i = 0; i < FingerSlots; ++i)
        if (_fingerUsed[i] && _fingers[i] == finger) return i + 1;
    if (!claim) return -1;
    for (int i = 0; i < FingerSlots; ++i) {
        if (_fingerUsed[i]) continue;
        _fingerUsed[i] = true;
        _fingers[i] = finger;
        return i + 1;
    }
    return -1;  // more fingers than pointer slots: ignored
}

void PlatformEvents::Handle(const SDL_Event& event) {
#if HONEY_DEVELOPMENT_BUILD
    if (FeedOverlay(event)) return;
#endif
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _focus.Lose();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _focus.Regain();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; only the first counts.
            if (event.key.repeat != 0) break;
            if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) {
                event.type == SDL_KEYDOWN ? Input::FeedKeyDown(key) : Input::FeedKeyUp(key);
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events; those are skipped here because HandleTouch
            // feeds the finger itself.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedPointerMove(0, MousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            event.type == SDL_MOUSEBUTTONDOWN
                ? Input::FeedPointerDown(0, MousePixels(event.button.x, event.button.y))
                : Input::FeedPointerUp(0, MousePixels(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(event);
            break;
        default:
            break;
    }
}

#if HONEY_DEVELOPMENT_BUILD
void PlatformEvents::ReleaseOverlayButton() {
    // ImGui 1.86 samples the button once per frame: a press released within one pump lasts until a frame saw
    // it.
    if (!_overlayReleasePending || ImGui::GetCurrentContext() == nullptr) return;
    ImGuiIO& io = ImGui::GetIO();
    // Negative until an ImGui frame has seen the button down; releasing before that would lose the
    // click.
    if (io.MouseDownDuration[0] < 0.0f) return;
    io.MouseDown[0] = false;
    _overlayReleasePending = false;
}

bool PlatformEvents::FeedOverlay(const SDL_Event& event) {
    if (ImGui::GetCurrentContext() == nullptr) return false;
    ReleaseOverlayButton();
    ImGuiIO& io = ImGui::GetIO();
    const auto overlayPoint = [this](Vector2 pixels) { return ImVec2(pixels.x, _pixels.y - pixels.y); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = overlayPoint(MousePixels(event.motion.x, event.motion.y));
            // Moves are passed on, so the game follows the pointer over the overlay as well.
            return false;
        case SDL_MOUSEWHEEL:
            io.MouseWheel += static_cast<float>(event.wheel.y);
            io.MouseWheelH += static_cast<float>(event.wheel.x);
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            io.MousePos = overlayPoint(MousePixels(event.button.x, event.button.y));
            io.MouseDown[0] = true;
            // A new press cancels a release still waiting, which would otherwise end it early.
            _overlayReleasePending = false;
            _overlayPress = OnOverlayWindow(io.MousePos);
            return _overlayPress;
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            io.MousePos = overlayPoint(MousePixels(event.button.x, event.button.y));
            // Pressed and released with no frame between: the button stays down and
            // ReleaseOverlayButton lifts it later.
            if (io.MouseDown[0] && io.MouseDownDuration[0] < 0.0f) {
                _overlayReleasePending = true;
            } else {
                io.MouseDown[0] = false;
            }
            // Where the press began decides who gets the release: a drag off an overlay window
            // sends the game no stray up, and a drag from the game that ends on one still gives
            // the game its up.
            const bool onOverlay = _overlayPress;
            _overlayPress = false;
            return onOverlay;
        }
        case SDL_FINGERDOWN:
            // A finger swallowed here claims no slot, so its moves and release find no pointer and
            // are dropped. ImGui follows the mouse events SDL makes from the touch.
            return event.tfinger.touchId != SDL_MOUSE_TOUCHID &&
                   OnOverlayWindow(overlayPoint(TouchPixels(event.tfinger.x, event.tfinger.y)));
        default:
            return false;
    }
}
#endif

void PlatformEvents::HandleTouch(const SDL_Event& event) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already fed as pointer 0
    const int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
    if (pointer < 0) return;
    const Vector2 at = TouchPixels(event.tfinger.x, event.tfinger.y);
    if (event.type == SDL_FINGERDOWN) {
        Input::FeedPointerDown(pointer, at);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::FeedPointerMove(pointer, at);
    } else {
        Input::FeedPointerUp(pointer, at);
        // Freed once the up has gone out, so the slot can serve another finger.
        _fingerUsed[pointer - 1] = false;
    }
}

void PlatformEvents::HandleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // One controller is used at a time; others are ignored while it is open.
            if (!_controller) OpenController(event.cdevice.which);  // `which` is a device index here
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (event.cdevice.which != _controllerId) return;
            CloseController();
            // Falls back to the first attached controller that opens.
            for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i)
                if (SDL_IsGameController(i)) OpenController(i);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            bool flip = false;
            if (event.caxis.which != _controllerId || !AxisFromSdl(event.caxis.axis, axis, flip)) return;
            // SDL's axis runs from -32768 to 32767, so the lowest value would give slightly less
            // than -1. A stick pushed fully up reads -32768, becomes -1 and is fed as 1 after the
            // flip.
            const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / AxisRange);
            Input::FeedGamepadAxis(axis, flip ? -value : value);
            return;
        }
        default:
            break;
    }
    GamepadButton button;
    if (event.cbutton.which != _controllerId || !ButtonFromSdl(event.cbutton.button, button)) return;
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    down ? Input::FeedGamepadButtonDown(button) : Input::FeedGamepadButtonUp(button);
    if (button != GamepadButton::South) return;
    // South also taps the screen. The point is chosen at the press and kept for the release, so
    // both land on the same spot even if the focused button has changed meanwhile; _gamepadTapping
    // lets an up through only after a down.
    if (down && !_gamepadTapping) {
        _gamepadPress = GamepadFocus::PressPoint();
        Input::FeedPointerDown(GamepadPointer, _gamepadPress);
        _gamepadTapping = true;
    } else if (!down && _gamepadTapping) {
        Input::FeedPointerUp(GamepadPointer, _gamepadPress);
        _gamepadTapping = false;
    }
}

void PlatformEvents::OpenController(int deviceIndex) {
    _controller = SDL_GameControllerOpen(deviceIndex);
    // A failed open leaves _controller null, so a later device can still be taken.
    if (!_controller) return;
    _controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller));
    Input::FeedGamepadConnected(SDL_GameControllerHasRumble(_controller) == SDL_TRUE);
}

void PlatformEvents::CloseController() {
    if (!_controller) return;
    // A tap held while the controller goes away gets its up here, or the pointer would stay
    // pressed.
    if (_gamepadTapping) Input::FeedPointerUp(GamepadPointer, _gamepadPress);
    _gamepadTapping = false;
    Input::FeedGamepadDisconnected();
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
    // SDL gives no controller a negative instance id, so input events are ignored until the next
    // open.
    _controllerId = -1;
}

void PlatformEvents::PlayRumble() {
    GamepadRumble rumble;
    // The request is taken before the controller is checked, so one made with none open is not
    // left for a later controller.
    if (!Input::TakeGamepadRumble(rumble) || !_controller) return;
    // 0.25 s becomes 250 ms; a negative time becomes 0.
    const auto milliseconds = static_cast<Uint32>(std::max(0.0f, rumble.seconds) * 1000.0f);
    SDL_GameControllerRumble(_controller, MotorStrength(rumble.lowFrequency),
                             MotorStrength(rumble.highFrequency), milliseconds);
}

void PlatformEvents::HandleWindowEvent(const SDL_Event& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const Vector2 points{static_cast<float>(event.window.data1),
                                 static_cast<float>(event.window.data2)};
            Vector2 pixels = points;
            // The event gives window points, while a high-density display can have more pixels,
            // such as 1600 x 1200 behind 800 x 600. Points stand in when the window is not found
            // or reports an empty size.
            if (window != nullptr) {
                int width = 0, height = 0;
                SDL_GL_GetDrawableSize(window, &width, &height);
                if (width > 0 && height > 0) pixels = {static_cast<float>(width), static_cast<float>(height)};
            }
            SetWindowSizes(points, pixels);
            UpdateDpi(window);
            break;
        }
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateDpi(window);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focus.Lose();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focus.Regain();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        default:
            break;
    }
}

}  // namespace Engine
