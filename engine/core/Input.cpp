/*
 * Turns input events that arrive at any moment into a picture that holds still for one frame. The
 * Feed functions write the raw side of one shared state, BeginFrame copies that side to the frame
 * side and clears the edge flags, and the polling functions mostly read the frame side. A fed
 * event therefore shows only after the next BeginFrame; the gamepad connection and the position of
 * an idle mouse are read live instead. Rumble runs the other way: the game stores a request, which
 * the platform layer collects.
 */
#include "engine/core/Input.h"

#include <bitset>

namespace Engine {

namespace {

constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
constexpr size_t ButtonCount = static_cast<size_t>(GamepadButton::Count);
constexpr size_t AxisCount = static_cast<size_t>(GamepadAxis::Count);

struct RawPointer {
    int id = -1;
    bool held = false;
    bool downSinceLatch = false;
    bool upSinceLatch = false;
    Vector2 position;
    Vector2 pressPosition;
};

// Keys and gamepad buttons latch alike: a press (or release) fed between two frames shows during
// the next frame even when the opposite event follows before it.
template <size_t N>
struct LatchedButtons {
    std::bitset<N> held, downSinceLatch, upSinceLatch;
    std::bitset<N> frame, downFrame, upFrame;

    // Only a change from up to down counts as a press, so key repeats fed while the key is held
    // raise no new edge.
    void Down(size_t i) {
        if (!held.test(i)) downSinceLatch.set(i);
        held.set(i);
    }
    void Up(size_t i) {
        if (held.test(i)) upSinceLatch.set(i);
        held.reset(i);
    }
    void ReleaseAll() {
        upSinceLatch |= held;
        held.reset();
    }
    void Latch() {
        // Or-ing in the presses keeps a quick tap visible: down and up between two latches leave
        // held at 0, yet frame, downFrame and upFrame are all 1 for that frame and 0 after the
        // next latch.
        frame = held | downSinceLatch;
        downFrame = downSinceLatch;
        upFrame = upSinceLatch;
        downSinceLatch.reset();
        upSinceLatch.reset();
    }
};

struct InputState {
    std::array<RawPointer, Input::MaxPointers> raw;
    std::array<PointerState, Input::MaxPointers> frame;
    LatchedButtons<KeyCount> keys;
    bool padConnected = false;
    bool padRumbles = false;
    std::array<float, AxisCount> padAxes{}, padAxesFrame{};
    LatchedButtons<ButtonCount> padButtons;
    bool rumblePending = false;
    GamepadRumble rumble;
};

InputState& State() {
    static InputState state;
    return state;
}

RawPointer* FindRaw(int id, bool create) {
    auto& raw = State().raw;
    for (auto& p : raw)
        if (p.id == id) return &p;
    if (!create) return nullptr;
    // A free slot is taken only after the whole array was searched for id, so one pointer can't
    // occupy two slots.
    for (auto& p : raw)
        if (p.id < 0) {
            p = RawPointer{};
            p.id = id;
            return &p;
        }
    return nullptr;  // more fingers than slots: ignored
}

// The mouse wins while active; otherwise the first active slot counts, which is slot order and not
// press order.
const PointerState* Primary() {
    for (const auto& p : State().frame)
        if (p.active && p.id == 0) return &p;
    for (const auto& p : State().frame)
        if (p.active) return &p;
    return nullptr;
}

// Folds out-of-range values onto index 0, KeyCode::None, because bitset::test throws past its
// size.
size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key) < KeyCount ? static_cast<size_t>(key) : 0;
}

// Out-of-range values from a cast are ignored rather than folded onto a real button or axis.
bool Valid(GamepadButton button) {
    return static_cast<size_t>(button) < ButtonCount;
}
bool Valid(GamepadAxis axis) {
    return static_cast<size_t>(axis) < AxisCount;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->pressedThisFrame;
}

bool Input::GetMouseButton(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    // A tap that ended before the latch has pressed false, so pressedThisFrame makes it count as
    // held for its one frame.
    return p && (p->pressed || p->pressedThisFrame);
}

bool Input::GetMouseButtonUp(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->releasedThisFrame;
}

Vector2 Input::mousePosition() {
    const PointerState* p = Primary();
    if (p) return p->position;
    // An idle mouse is not active, so its last fed position comes from the raw slot; without such
    // a slot the result is a default Vector2.
    const RawPointer* mouse = FindRaw(0, false);
    return mouse ? mouse->position : Vector2{};
}

bool Input::GetKeyDown(KeyCode key) {
    return State().keys.downFrame.test(KeyIndex(key));
}
bool Input::GetKey(KeyCode key) {
    return State().keys.frame.test(KeyIndex(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keys.upFrame.test(KeyIndex(key));
}
const std::array<PointerState, Input::MaxPointers>& Input::pointers() {
    return State().frame;
}

void Input::FeedPointerDown(int id, Vector2 position) {
    RawPointer* p = FindRaw(id, true);
    if (!p) return;
    p->held = true;
    p->downSinceLatch = true;
    p->position = position;
    p->pressPosition = position;
}

void Input::FeedPointerMove(int id, Vector2 position) {
    RawPointer* p = FindRaw(id, id == 0);  // the mouse moves while not pressed
    if (p) p->position = position;
}

void Input::FeedPointerUp(int id, Vector2 position) {
    RawPointer* p = FindRaw(id, false);
    // A release without a press is dropped. The slot stays taken here, since BeginFrame must still
    // report the release.
    if (!p || !p->held) return;
    p->held = false;
    p->upSinceLatch = true;
    p->position = position;
}

void Input::FeedKeyDown(KeyCode key) {
    State().keys.Down(KeyIndex(key));
}
void Input::FeedKeyUp(KeyCode key) {
    State().keys.Up(KeyIndex(key));
}

bool Input::gamepadConnected() {
    return State().padConnected;
}
bool Input::gamepadCanRumble() {
    return State().padConnected && State().padRumbles;
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    return Valid(axis) ? State().padAxesFrame[static_cast<size_t>(axis)] : 0.0f;
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
    return Valid(button) && State().padButtons.downFrame.test(static_cast<size_t>(button));
}
bool Input::GetGamepadButton(GamepadButton button) {
    return Valid(button) && State().padButtons.frame.test(static_cast<size_t>(button));
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
    return Valid(button) && State().padButtons.upFrame.test(static_cast<size_t>(button));
}

bool Input::RumbleGamepad(const GamepadRumble& rumble) {
    InputState& s = State();
    if (!gamepadCanRumble()) return false;
    s.rumble = rumble;
    s.rumblePending = true;
    return true;
}

void Input::FeedGamepadConnected(bool canRumble) {
    State().padConnected = true;
    State().padRumbles = canRumble;
}

// A rumble not yet taken is dropped with the pad, while the releases and zeroed axes reach the
// game at the next BeginFrame.
void Input::FeedGamepadDisconnected() {
    InputState& s = State();
    s.padButtons.ReleaseAll();
    s.padAxes.fill(0.0f);
    s.padConnected = s.padRumbles = s.rumblePending = false;
}

void Input::FeedGamepadAxis(GamepadAxis axis, float value) {
    if (Valid(axis) && State().padConnected) State().padAxes[static_cast<size_t>(axis)] = value;
}

void Input::FeedGamepadButtonDown(GamepadButton button) {
    InputState& s = State();
    if (!Valid(button) || !s.padConnected) return;
    s.padButtons.Down(static_cast<size_t>(button));
}

void Input::FeedGamepadButtonUp(GamepadButton button) {
    // No connection check is needed, as disconnecting clears held and Up ignores buttons that are
    // not held.
    if (Valid(button)) State().padButtons.Up(static_cast<size_t>(button));
}

bool Input::TakeGamepadRumble(GamepadRumble& rumble) {
    InputState& s = State();
    if (!s.rumblePending) return false;
    rumble = s.rumble;
    s.rumblePending = false;
    return true;
}

void Input::BeginFrame() {
    InputState& s = State();
    for (int i = 0; i < MaxPointers; ++i) {
        RawPointer& raw = s.raw[i];
        PointerState& out = s.frame[i];
        out.id = raw.id;
        out.pressed = raw.held;
        out.pressedThisFrame = raw.downSinceLatch;
        out.releasedThisFrame = raw.upSinceLatch;
        // After a tap by finger 5 between frames, held is false but both flags are set, so the
        // slot is active once; at the next latch it is inactive and raw.id returns to -1.
        out.active = raw.id >= 0 && (raw.held || raw.downSinceLatch || raw.upSinceLatch);
        out.position = raw.position;
        out.pressPosition = raw.pressPosition;
        raw.downSinceLatch = raw.upSinceLatch = false;
        // A finger that lifted frees its slot; the mouse keeps its slot for its position.
        if (!raw.held && raw.id > 0 && !out.active) raw.id = -1;
    }
    s.keys.Latch();
    s.padAxesFrame = s.padAxes;
    s.padButtons.Latch();
}

void Input::Reset() {
    // Drops the gamepad connection too, so it must be fed again before axes or presses count.
    State() = InputState{};
}

}  // namespace Engine
