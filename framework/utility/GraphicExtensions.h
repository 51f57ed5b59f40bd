#pragma once
// Shortcut for fading a UI graphic (an image, a text label): keep its colour, replace its alpha.
#include "framework/utility/VectorExtensions.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// Sets the graphic's colour to WithAlpha of its colour; any type with a public Color `color` member.
template <class Graphic>
void SetColorAlpha(Graphic& image, float alpha) {
    image.color = WithAlpha(image.color, alpha);
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
