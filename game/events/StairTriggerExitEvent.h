#pragma once
// A marker record without data: the player left the stairs. Sent by Player; heard by Bee and
// BeeSpawnManager.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player left the stairs.
struct StairTriggerExitEvent {};

}  // namespace Brisklet::Game
