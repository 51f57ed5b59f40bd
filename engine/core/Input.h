#pragma once
// Input polling. The platform layer (SDL) or a test feeds events; at the input
// phase of each frame the engine latches them, so "pressed this frame" holds for
// exactly one frame even when a press and release arrive between two frames.
// One gamepad is known at a time: its sticks, its buttons and whether it can
// rumble; rumbles the game asks for wait until the platform layer takes them.
//
//   Input::FeedPointerDown(0, {100, 200});   // test or platform
//   runtime.Step();
//   Input::GetMouseButtonDown(0);            // true during this frame only
//   Input::GetGamepadAxis(GamepadAxis::LeftX);                  // -1..1, 0 without a gamepad
//   Input::RumbleGamepad({.lowFrequency = 0.5f, .seconds = 0.2f});   // false without one that rumbles
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

enum class KeyCode : uint16_t {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// Gamepad buttons by their place on the pad (South is A on most pads, B on some).
enum class GamepadButton : uint8_t { South, East, West, North, Start, Back, Count };

/// Gamepad stick axes, each -1..1: x to the right, y up.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, Count };

/// A rumble asked of the gamepad: the strength of each motor (0..1) and how long it lasts.
struct GamepadRumble {
    float lowFrequency = 0.0f;   ///< the heavy motor, 0..1
    float highFrequency = 0.0f;  ///< the light motor, 0..1
    float seconds = 0.0f;        ///< duration in real time
};

/// One pointer (mouse or finger) as seen during the current frame.
struct PointerState {
    int id = -1;           ///< platform pointer id; the mouse is 0
    bool active = false;   ///< in use this frame (held, or released this frame)
    bool pressed = false;  ///< held down at the end of the frame's input
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 position;       ///< screen pixels, origin bottom-left
    Vector2 pressPosition;  ///< where the current or last press began
};

class Input {
public:
    static constexpr int MaxPointers = 10;

    /// Primary pointer (button 0) pressed, held or released during this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    /// Position of the primary pointer in screen pixels (origin bottom-left).
    static Vector2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Pointer slots of this frame; inactive slots have active == false.
    static const std::array<PointerState, MaxPointers>& pointers();

    static void FeedPointerDown(int id, Vector2 position);
    static void FeedPointerMove(int id, Vector2 position);
    static void FeedPointerUp(int id, Vector2 position);
    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);

    /// A gamepad is connected (fed as it happens, not latched).
    static bool gamepadConnected();
    /// The connected gamepad has rumble motors.
    static bool gamepadCanRumble();
    /// An axis of the connected gamepad this frame (0 without one).
    static float GetGamepadAxis(GamepadAxis axis);
    /// A gamepad button pressed, held or released during this frame.
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    /// Asks the connected gamepad to rumble (a later ask replaces one not yet played); false, and
    /// nothing is kept, when no gamepad that can rumble is connected.
    static bool RumbleGamepad(const GamepadRumble& rumble);

    /// A gamepad was connected (the one the platform layer reads from now on).
    static void FeedGamepadConnected(bool canRumble);
    /// The gamepad went away: its held buttons are released, its axes return to 0.
    static void FeedGamepadDisconnected();
    /// An axis of the connected gamepad moved to value (-1..1, y up); ignored without a gamepad.
    static void FeedGamepadAxis(GamepadAxis axis, float value);
    /// A button of the connected gamepad went down or up; presses without a gamepad are ignored.
    static void FeedGamepadButtonDown(GamepadButton button);
    static void FeedGamepadButtonUp(GamepadButton button);
    /// The platform layer takes the rumble asked for since it last took one; false when there is none.
    static bool TakeGamepadRumble(GamepadRumble& rumble);

    /// Latches the events fed since the last frame (the runtime calls this).
    static void BeginFrame();
    /// Forgets all state (new runtime).
    static void Reset();
};

}  // namespace Engine
