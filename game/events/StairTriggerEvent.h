#pragma once
// A marker record without data: the player entered the stairs (safe zone). Sent by Player; heard by
// Bee and BeeSpawnManager.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player entered the stairs (safe zone).
struct StairTriggerEvent {};

}  // namespace Brisklet::Game
