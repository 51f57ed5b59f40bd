#pragma once
// A marker record without data: the health bar ran out. Sent by HealthBarController; heard by
// BeeSpawnManager, GameplayState (while it is the active state), Player, SellArea, GameAudioListener
// and the app's LevelReport.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the health bar ran out.
struct DieStateEvent {};

}  // namespace Brisklet::Game
