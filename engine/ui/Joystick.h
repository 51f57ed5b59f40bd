#pragma once
// An on-screen stick. A pointer pressed on its area (the rect of its object,
// usually a round image) drags the handle; the deflection from the area's centre,
// as a fraction of its half-size, is the value, at most 1 long. The pointer stays
// captured until it is released, wherever it moves. While no pointer holds it,
// a gamepad's left stick drives it once it leaves the gamepad dead zone (the
// deflection past the dead zone is stretched back to 0..1), then the arrow keys
// and WASD, and without those the value set from code (tests, the autoplay) holds.
// The knob shows the pointer's and the gamepad's deflection; keys and code values
// leave it centred.
//
//   float x = joystick->Horizontal(), y = joystick->Vertical();   // each in -1..1
//   joystick->SetValue({0.3f, 0.4f});                              // scripted input
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class TypeRegistry;

class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Ref<RectTransform> handle;     ///< the knob, a child anchored at the area's centre; moved with the value
    float handleRange = 1.0f;      ///< how far the knob travels, as a fraction of the area's half-size
    float deadZone = 0.0f;         ///< deflections shorter than this read as zero
    bool keyboardInput = true;     ///< arrow keys and WASD drive it while no pointer holds it
    bool gamepadInput = true;      ///< a gamepad's left stick drives it while no pointer holds it
    float gamepadDeadZone = 0.2f;  ///< stick deflections shorter than this read as zero

    /// Horizontal value, -1 (left) .. 1 (right).
    float Horizontal() const { return Direction().x; }
    /// Vertical value, -1 (down) .. 1 (up).
    float Vertical() const { return Direction().y; }
    /// Both values: the pointer's while one holds the stick, else the gamepad's, the keys', or the one
    /// set from code.
    Vector2 Direction() const;
    /// Sets the value used while neither a pointer nor a key drives the stick (clamped to length 1).
    void SetValue(Vector2 value);
    /// True while a pointer holds the stick.
    bool IsHeld() const { return _pointerId != NoPointer; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static constexpr int NoPointer = INT_MIN;
    Vector2 GamepadValue() const;
    void Follow(Vector2 screenPosition);
    void PlaceKnob(Vector2 value);
    void Release();

    int _pointerId = NoPointer;
    Vector2 _pointerValue;
    Vector2 _codeValue;
    Vector2 _knobValue;  // the deflection the knob shows
};

}  // namespace Engine
