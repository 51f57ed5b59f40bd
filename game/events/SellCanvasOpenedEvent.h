#pragma once
// A marker record without data: food opened the sell panel. Sent by Food; heard by SellCanvas.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when food opened the sell panel.
struct SellCanvasOpenedEvent {};

}  // namespace Brisklet::Game
