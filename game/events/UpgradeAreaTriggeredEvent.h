#pragma once
// A marker record without data: the player entered the upgrade area. Sent by UpgradeArea; heard by
// GameCanvas and PadHint.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player entered the upgrade area.
struct UpgradeAreaTriggeredEvent {};

}  // namespace Brisklet::Game
