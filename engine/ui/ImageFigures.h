#pragma once
// Image shapes beyond the built-in ones, registered by the game under a name that content uses as an
// image's "shape": a figure is an outline shape, which says how the image is hit and how its fill cuts
// it, and a few parts drawn in the image's colour, laid out in a box of the figure's own proportions
// that is fitted and centred in the image's rect.
//
//   using Part = Engine::ImageFigures::Part;
//   const Engine::ImageFigures::Figure badge{
//       .outline = Engine::ImageShape::Circle,
//       .parts = {{.kind = Part::Kind::Outline}, {.kind = Part::Kind::Rim, .shade = 0.7f}}};
//   Engine::ImageFigures::Register(registry, "Badge", badge);  // content: "shape": "Badge"
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace Engine {

class TypeRegistry;

class ImageFigures {
public:
    /// One filled part of a figure.
    struct Part {
        enum class Kind {
            Outline,  ///< the outline shape over the whole rect, with the image's fill
            Rim,      ///< the outline's band of the image's ringThickness
            Disc,     ///< a disc at centre of radius size
            Square,   ///< a square at centre with sides size, turned counter-clockwise by degrees
        };
        Kind kind = Kind::Outline;
        Vector2 centre = {};   ///< Disc, Square: in box units from the box's lower-left corner, y up
        float size = 0.0f;     ///< Disc: radius; Square: side (box units)
        float degrees = 0.0f;  ///< Square: its turn
        float shade = 1.0f;    ///< the image's colour times this (alpha kept)
    };
    /// A registered shape.
    struct Figure {
        ImageShape outline = ImageShape::Rectangle;  ///< how the image is hit and filled (a built-in shape)
        Vector2 box = Vector2(1.0f, 1.0f);           ///< proportions of the parts' box
        std::vector<Part> parts = {};                ///< drawn in order
    };

    /// Adds (or, under a name already taken, replaces) a figure and names it among registry's image
    /// shapes; returns the shape value images hold for it.
    static ImageShape Register(TypeRegistry& registry, const std::string& name, Figure figure);
    /// The figure of shape, or nullptr for a built-in shape.
    static const Figure* Find(ImageShape shape);
    /// The built-in shape that stands for shape (its outline for a figure).
    static ImageShape OutlineOf(ImageShape shape);
    /// Registers the ImageShape enum in registry: the built-in shapes and every figure so far.
    static void RegisterShapeNames(TypeRegistry& registry);
};

}  // namespace Engine
