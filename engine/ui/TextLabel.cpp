/*
 * Derives anchor fractions from the alignment's place in its three-by-three enum: Right is 5,
 * giving column 2 (1.0) and row 1 (0.5).
 */
#include "engine/ui/TextLabel.h"

namespace Engine {

float TextLabel::HorizontalAnchor() const {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
float TextLabel::VerticalAnchor() const {
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace Engine
