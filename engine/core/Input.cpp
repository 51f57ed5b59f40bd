#include "engine/core/Input.h"

#include <bitset>

namespace Engine {

namespace {

constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);

struct RawPointer {
    int id = -1;
    bool held = false;
    bool downSinceLatch = false;
    bool upSinceLatch = false;
    Vector2 position;
    Vector2 pressPosition;
};

struct InputState {
    std::array<RawPointer, Input::MaxPointers> raw;
    std::array<PointerState, Input::MaxPointers> frame;
    std::bitset<KeyCount> keysHeld, keysDownSinceLatch, keysUpSinceLatch;
    std::bitset<KeyCount> keysFrame, keysDownFrame, keysUpFrame;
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
    for (auto& p : raw)
        if (p.id < 0) {
            p = RawPointer{};
            p.id = id;
            return &p;
        }
    return nullptr;  // more fingers than slots: ignored
}

const PointerState* Primary() {
    for (const auto& p : State().frame)
        if (p.active && p.id == 0) return &p;
    for (const auto& p : State().frame)
        if (p.active) return &p;
    return nullptr;
}

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key) < KeyCount ? static_cast<size_t>(key) : 0; }

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->pressedThisFrame;
}

bool Input::GetMouseButton(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && (p->pressed || p->pressedThisFrame);
}

bool Input::GetMouseButtonUp(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->releasedThisFrame;
}

Vector2 Input::mousePosition() {
    const PointerState* p = Primary();
    if (p) return p->position;
    const RawPointer* mouse = FindRaw(0, false);
    return mouse ? mouse->position : Vector2{};
}

bool Input::GetKeyDown(KeyCode key) { return State().keysDownFrame.test(KeyIndex(key)); }
bool Input::GetKey(KeyCode key) { return State().keysFrame.test(KeyIndex(key)); }
bool Input::GetKeyUp(KeyCode key) { return State().keysUpFrame.test(KeyIndex(key)); }
const std::array<PointerState, Input::MaxPointers>& Input::pointers() { return State().frame; }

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
    if (!p || !p->held) return;
    p->held = false;
    p->upSinceLatch = true;
    p->position = position;
}

void Input::FeedKeyDown(KeyCode key) {
    size_t i = KeyIndex(key);
    if (!State().keysHeld.test(i)) State().keysDownSinceLatch.set(i);
    State().keysHeld.set(i);
}

void Input::FeedKeyUp(KeyCode key) {
    size_t i = KeyIndex(key);
    if (State().keysHeld.test(i)) State().keysUpSinceLatch.set(i);
    State().keysHeld.reset(i);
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
        out.active = raw.id >= 0 && (raw.held || raw.downSinceLatch || raw.upSinceLatch);
        out.position = raw.position;
        out.pressPosition = raw.pressPosition;
        raw.downSinceLatch = raw.upSinceLatch = false;
        // A finger that lifted frees its slot; the mouse keeps its slot for its position.
        if (!raw.held && raw.id > 0 && !out.active) raw.id = -1;
    }
    s.keysFrame = s.keysHeld | s.keysDownSinceLatch;
    s.keysDownFrame = s.keysDownSinceLatch;
    s.keysUpFrame = s.keysUpSinceLatch;
    s.keysDownSinceLatch.reset();
    s.keysUpSinceLatch.reset();
}

void Input::Reset() { State() = InputState{}; }

}  // namespace Engine
