#include "game/art/FigureImages.h"

namespace Brisklet::Game {

namespace {

using Part = Engine::ImageFigures::Part;

// The heart in units of half the square's diagonal: the square's centre is 1 above the point, each
// disc sits on the middle of an upper edge with the edge as its diameter.
constexpr float HalfSide = 0.70710678f;
constexpr float HeartWidth = 1.0f + 2.0f * HalfSide;  // 2.414
constexpr float HeartHeight = 1.5f + HalfSide;        // 2.207

}  // namespace

Engine::ImageFigures::Figure FigureImages::Coin() {
    return {.outline = Engine::ImageShape::Circle,
            .box = {1.0f, 1.0f},
            .parts = {{.kind = Part::Kind::Outline}, {.kind = Part::Kind::Rim, .shade = CoinRimShade}}};
}

Engine::ImageFigures::Figure FigureImages::Heart() {
    const float middle = 0.5f * HeartWidth;
    return {.outline = Engine::ImageShape::Rectangle,
            .box = {HeartWidth, HeartHeight},
            .parts = {{.kind = Part::Kind::Disc, .centre = {middle - 0.5f, 1.5f}, .size = HalfSide},
                      {.kind = Part::Kind::Disc, .centre = {middle + 0.5f, 1.5f}, .size = HalfSide},
                      {.kind = Part::Kind::Square,
                       .centre = {middle, 1.0f},
                       .size = 2.0f * HalfSide,
                       .degrees = 45.0f}}};
}

void FigureImages::RegisterType(Engine::TypeRegistry& registry) {
    Engine::ImageFigures::Register(registry, "Coin", Coin());
    Engine::ImageFigures::Register(registry, "Heart", Heart());
}

}  // namespace Brisklet::Game
