#pragma once
// A marker record without data: the player entered the sell area. Sent by SellArea; heard by
// ParticleKiller, Player, UpgradeCanvas, PadHint and GameAudioListener.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player entered the sell area.
struct SellAreaTriggeredEvent {};

}  // namespace Brisklet::Game
