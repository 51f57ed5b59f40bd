#pragma once
// A line or block of text on a canvas. The renderer lays it out inside the
// element's rect with the bundled font at fontSize canvas units.
//
//   label->text = "1.234568E+07";
//   label->alignment = TextAlignment::Center;
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class TypeRegistry;

/// Where text sits inside its rect.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLabel : public Graphic {
public:
    /// Registers the component and its alignment enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    std::string text;                                 ///< the text shown (UTF-8)
    float fontSize = 36.0f;                           ///< glyph height in canvas units
    TextAlignment alignment = TextAlignment::Center;  ///< placement inside the rect

    /// Horizontal placement: 0 left, 0.5 centre, 1 right.
    float HorizontalAnchor() const;
    /// Vertical placement: 0 bottom, 0.5 middle, 1 top.
    float VerticalAnchor() const;
};

}  // namespace Engine
