#pragma once
// A marker record without data: the player left the sell area. Sent by SellArea; heard by Player.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player left the sell area.
struct SellAreaTriggerExitEvent {};

}  // namespace Brisklet::Game
