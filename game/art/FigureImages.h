#pragma once
// The game's image shapes, which templates name as an Image's "shape": "Coin", a disc with a darker
// rim (ringThickness wide), and "Heart", a square turned by 45 degrees with a disc on each upper edge,
// kept in its proportions inside the image's rect.
//
//   { "type": "Image", "shape": "Coin", "ringThickness": 6, "color": "#ffc828" }
#include "engine/ui/ImageFigures.h"

namespace Brisklet::Game {

class FigureImages {
public:
    /// How much darker a coin's rim is than its face.
    static constexpr float CoinRimShade = 0.7f;

    /// The coin: hit and filled as a circle.
    static Engine::ImageFigures::Figure Coin();
    /// The heart: hit on its rect, drawn whole.
    static Engine::ImageFigures::Figure Heart();
    /// Registers both among the image shapes.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
