/*
 * Turns a label's alignment into anchor fractions and registers the label type with its alignment
 * names. Both anchors read the enum as a 3 by 3 grid in row order from the top left, so reordering
 * TextAlignment would break them.
 */
#include "engine/ui/TextLabel.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

float TextLabel::HorizontalAnchor() const {
    // The remainder is the column: Right is 5, 5 % 3 = 2, which gives 1.0.
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
float TextLabel::VerticalAnchor() const {
    // The quotient is the row counted from the top, subtracted because 1 is the top: BottomLeft is
    // 6, 6 / 3 = 2, which gives 0.
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

void TextLabel::RegisterType(TypeRegistry& registry) {
    registry.Enum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                   {"Top", TextAlignment::Top},
                                                   {"TopRight", TextAlignment::TopRight},
                                                   {"Left", TextAlignment::Left},
                                                   {"Center", TextAlignment::Center},
                                                   {"Right", TextAlignment::Right},
                                                   {"BottomLeft", TextAlignment::BottomLeft},
                                                   {"Bottom", TextAlignment::Bottom},
                                                   {"BottomRight", TextAlignment::BottomRight}});
    registry.Component<TextLabel>("TextLabel")
        .Inherit<Graphic>()
        .Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment);
}

}  // namespace Engine
