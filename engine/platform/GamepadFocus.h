#pragma once
// Which screen button the gamepad's south button presses: the main action of what is on screen.
// The focused button is, on the topmost enabled screen-space canvas that has one, the largest Button
// (ties go to the first in hierarchy order) that is active, enabled, interactable, not under a
// canvas group that lets pointers through, and carries a graphic on its own object. Buttons smaller
// than MinimumAreaFraction of the screen (corner icons such as a settings gear) never take the
// focus. The press is a tap at the centre of that button through the event system, as a finger
// would make it; without a focused button the tap lands at the centre of the screen, so a "tap
// anywhere" screen goes on too.
//
//   if (Engine::Button* button = Engine::GamepadFocus::FocusedButton()) ...
//   Engine::Input::FeedPointerDown(pointer, Engine::GamepadFocus::PressPoint());
#include "engine/math/Vector2.h"

namespace Engine {

class Button;

class GamepadFocus {
public:
    /// Buttons covering less than this share of the screen's area never take the focus.
    static constexpr float MinimumAreaFraction = 1.0f / 40.0f;

    /// The focused button of the screen as it was last laid out, or nullptr.
    static Button* FocusedButton();
    /// Where the south button taps: the focused button's centre, else the screen's, in screen pixels.
    static Vector2 PressPoint();
};

}  // namespace Engine
