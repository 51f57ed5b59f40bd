#pragma once
// The tints a selectable gives its target graphic in each of its states.
#include "engine/math/Color.h"

namespace Engine {

struct ColorBlock {
    Color normalColor = Color::White();                 ///< idle
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};  ///< a pointer is over it
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};      ///< pressed and the pointer still over it
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};     ///< not interactable
    float colorMultiplier = 1.0f;                       ///< scales the chosen tint
};

}  // namespace Engine
