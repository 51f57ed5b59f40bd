#pragma once
// A marker record without data: the player left the upgrade area. Sent by UpgradeArea; heard by
// GameCanvas.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player left the upgrade area.
struct UpgradeAreaExitTriggeredEvent {};

}  // namespace Brisklet::Game
