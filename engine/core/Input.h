#pragma once
// Input polling. The platform layer (SDL) or a test feeds events; at the input
// phase of each frame the engine latches them, so "pressed this frame" holds for
// exactly one frame even when a press and release arrive between two frames.
//
//   Input::FeedPointerDown(0, {100, 200});   // test or platform
//   runtime.Step();
//   Input::GetMouseButtonDown(0);            // true during this frame only
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

enum class KeyCode : uint16_t {
    None, Space, Return, Escape, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

/// One pointer (mouse or finger) as seen during the current frame.
struct PointerState {
    int id = -1;                  ///< platform pointer id; the mouse is 0
    bool active = false;          ///< in use this frame (held, or released this frame)
    bool pressed = false;         ///< held down at the end of the frame's input
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 position;             ///< screen pixels, origin bottom-left
    Vector2 pressPosition;        ///< where the current or last press began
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

    /// Latches the events fed since the last frame (the runtime calls this).
    static void BeginFrame();
    /// Forgets all state (new runtime).
    static void Reset();
};

}  // namespace Engine
