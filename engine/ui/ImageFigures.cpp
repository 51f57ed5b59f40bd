/*
 * Keeps one process-wide list of named figures and turns a position in it into a shape value by
 * adding FirstFigure. Entries are only appended or overwritten in place, so a shape value handed
 * out keeps its meaning for the life of the process.
 */
#include "engine/ui/ImageFigures.h"

#include <utility>

#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

struct Named {
    std::string name;
    ImageFigures::Figure figure;
};

// By shape value from ImageShape::FirstFigure on. Never destroyed: images may be drawn at exit.
std::vector<Named>& Figures() {
    static auto* figures = new std::vector<Named>;
    return *figures;
}

ImageShape ShapeAt(size_t index) {
    return static_cast<ImageShape>(static_cast<int>(ImageShape::FirstFigure) + static_cast<int>(index));
}

}  // namespace

ImageShape ImageFigures::Register(TypeRegistry& registry, const std::string& name, Figure figure) {
    std::vector<Named>& figures = Figures();
    // A name already present keeps its index, so images holding its value pick up the replacement
    // figure.
    size_t index = 0;
    while (index < figures.size() && figures[index].name != name) ++index;
    if (index == figures.size()) figures.push_back({name, {}});
    figures[index].figure = std::move(figure);
    // The enum is registered again as a whole so that this registry knows the new name.
    RegisterShapeNames(registry);
    return ShapeAt(index);
}

// The result points into the list; a later Register that adds a name can move the storage, so
// don't hold on to it.
const ImageFigures::Figure* ImageFigures::Find(ImageShape shape) {
    // Shape 17 gives index 1, while Ring gives a negative index and so nullptr.
    const int index = static_cast<int>(shape) - static_cast<int>(ImageShape::FirstFigure);
    const std::vector<Named>& figures = Figures();
    return index >= 0 && index < static_cast<int>(figures.size())
               ? &figures[static_cast<size_t>(index)].figure
               : nullptr;
}

ImageShape ImageFigures::OutlineOf(ImageShape shape) {
    const Figure* figure = Find(shape);
    // Resolves one step only, so a figure's outline must itself be a built-in shape. A value
    // without a figure comes back unchanged.
    return figure ? figure->outline : shape;
}

void ImageFigures::RegisterShapeNames(TypeRegistry& registry) {
    std::vector<std::pair<std::string, ImageShape>> names = {
        {"Rectangle", ImageShape::Rectangle},
        {"RoundedRectangle", ImageShape::RoundedRectangle},
        {"Circle", ImageShape::Circle},
        {"Ring", ImageShape::Ring}};
    const std::vector<Named>& figures = Figures();
    for (size_t i = 0; i < figures.size(); ++i) names.emplace_back(figures[i].name, ShapeAt(i));
    registry.Enum<ImageShape>("ImageShape", names);
}

}  // namespace Engine
