#pragma once
// A marker record without data: the sell area opened the upgrade panel. Sent by SellArea; heard by
// UpgradeCanvas.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the sell area opened the upgrade panel.
struct UpgradeCanvasOpenedEvent {};

}  // namespace Brisklet::Game
