#pragma once
// A marker record without data: the upgrade area closed the upgrade panel. Sent by UpgradeArea;
// heard by UpgradeCanvas.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the upgrade area closed the upgrade panel.
struct UpgradeCanvasClosedEvent {};

}  // namespace Brisklet::Game
