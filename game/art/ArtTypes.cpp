/*
 * Hands the caller's registry to FigureImages, which registers the shapes.
 */
#include "game/art/ArtTypes.h"

#include "game/art/FigureImages.h"

namespace Brisklet::Game {

void RegisterArtTypes(Engine::TypeRegistry& registry) {
    FigureImages::RegisterType(registry);
}

}  // namespace Brisklet::Game
