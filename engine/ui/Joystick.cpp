/*
 * Merges pointer, gamepad, keyboard and scripted input into one deflection. The pointer callbacks
 * write _pointerValue and move the knob at once, Direction() picks the source when asked, and
 * LateUpdate lets the knob follow the gamepad while no pointer holds the stick. _pointerId decides
 * who owns the stick, and both pointer up and disabling go through Release.
 */
#include "engine/ui/Joystick.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"

namespace Engine {

namespace {

// Opposite keys held together cancel to 0.
float Axis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    float value = 0.0f;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) value -= 1.0f;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) value += 1.0f;
    return value;
}

}  // namespace

Vector2 Joystick::Direction() const {
    if (IsHeld()) return _pointerValue;
    if (gamepadInput) {
        if (Vector2 stick = GamepadValue(); stick != Vector2::Zero()) return stick;
    }
    if (keyboardInput) {
        Vector2 keys{Axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
                     Axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
        // Normalizing keeps diagonals no longer than a single axis: (1, 1) becomes about (0.71,
        // 0.71).
        if (keys != Vector2::Zero()) return keys.Normalized();
    }
    return _codeValue;
}

Vector2 Joystick::GamepadValue() const {
    if (!Input::gamepadConnected()) return Vector2::Zero();
    const Vector2 raw = Vector2::ClampMagnitude(
        {Input::GetGamepadAxis(GamepadAxis::LeftX), Input::GetGamepadAxis(GamepadAxis::LeftY)}, 1.0f);
    const float length = raw.Magnitude();
    // Also prevents the divisions below from meeting a zero length or a dead zone of 1.
    if (length <= gamepadDeadZone || gamepadDeadZone >= 1.0f) return Vector2::Zero();
    // With a dead zone of 0.2, a raw length of 0.6 comes out as 0.4 / 0.8 = 0.5; dividing by
    // length keeps the direction.
    return raw * ((length - gamepadDeadZone) / (1.0f - gamepadDeadZone) / length);
}

void Joystick::SetValue(Vector2 value) {
    _codeValue = Vector2::ClampMagnitude(value, 1.0f);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // The first pointer keeps the stick; a second one pressed meanwhile is ignored.
    if (IsHeld()) return;
    _pointerId = eventData.pointerId;
    Follow(eventData.position);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId == _pointerId) Follow(eventData.position);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId == _pointerId) Release();
}

void Joystick::OnDisable() {
    // A disabled behaviour gets no pointer up, so without this the stick would stay held.
    Release();
}

void Joystick::Follow(Vector2 screenPosition) {
    Rect area = RectTransform::ScreenRectOf(gameObject());
    Vector2 radius = area.size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    Vector2 offset = screenPosition - area.center();
    // Each axis is divided by its own half-size before clamping: in a 200 by 100 area, offset (50,
    // 50) gives (0.5, 1), shortened to about (0.45, 0.89).
    Vector2 value = Vector2::ClampMagnitude({offset.x / radius.x, offset.y / radius.y}, 1.0f);
    // Unlike the gamepad's, this dead zone does not stretch the remainder, so the value jumps from
    // zero to at least deadZone.
    _pointerValue = value.Magnitude() < deadZone ? Vector2::Zero() : value;
    PlaceKnob(_pointerValue);
}

void Joystick::PlaceKnob(Vector2 value) {
    // Recorded before the early returns, so LateUpdate does not retry each frame when there is no
    // handle.
    _knobValue = value;
    RectTransform* knob = handle.get();
    if (!knob) return;
    const Vector2 radius = RectTransform::ScreenRectOf(gameObject()).size() * 0.5f;
    const Vector2 scale = RectTransform::ScreenScaleOf(gameObject());
    if (scale.x <= 0.0f || scale.y <= 0.0f) return;
    // Turns screen pixels back into canvas units: value 0.5, radius 100 pixels, scale 2 and range
    // 1 place the knob at 25.
    knob->anchoredPosition = {value.x * radius.x / scale.x * handleRange,
                              value.y * radius.y / scale.y * handleRange};
}

void Joystick::LateUpdate() {
    if (IsHeld()) return;
    const Vector2 stick = gamepadInput ? GamepadValue() : Vector2::Zero();
    if (stick != _knobValue) PlaceKnob(stick);
}

void Joystick::Release() {
    _pointerId = NoPointer;
    _pointerValue = Vector2::Zero();
    PlaceKnob(Vector2::Zero());
}

void Joystick::RegisterType(TypeRegistry& registry) {
    registry.Component<Joystick>("Joystick")
        .Inherit<Behaviour>()
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("keyboardInput", &Joystick::keyboardInput)
        .Field("gamepadInput", &Joystick::gamepadInput)
        .Field("gamepadDeadZone", &Joystick::gamepadDeadZone);
}

}  // namespace Engine
