#pragma once
// A marker record without data: the sell area closed its panel. Sent by SellArea; heard by SellCanvas.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the sell area closed its panel.
struct SellPanelClosedEvent {};

}  // namespace Brisklet::Game
