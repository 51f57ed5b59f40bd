#pragma once
// Which screen button the gamepad's south button presses. The focused button is, on the topmost
// enabled screen-space canvas that has one, the first Button in hierarchy order that is active,
// enabled, interactable, not under a canvas group that lets pointers through, and carries a graphic
// on its own object. The press is a tap at the centre of that button through the event system, as a
// finger would make it; without a focused button the tap lands at the centre of the screen, so a
// "tap anywhere" screen goes on too.
//
//   if (Engine::Button* button = Engine::GamepadFocus::FocusedButton()) ...
//   Engine::Input::FeedPointerDown(pointer, Engine::GamepadFocus::PressPoint());
#include "engine/math/Vector2.h"

namespace Engine {

class Button;

class GamepadFocus {
public:
    /// The focused button of the screen as it was last drawn, or nullptr.
    static Button* FocusedButton();
    /// Where the south button taps: the focused button's centre, else the screen's, in screen pixels.
    static Vector2 PressPoint();
};

}  // namespace Engine
