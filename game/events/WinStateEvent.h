#pragma once
// A marker record without data: a honey source is empty. Sent by ParticleKiller; heard by
// GameplayState (while it is the active state), SellArea, WinConfetti, GameAudioListener and the app's
// LevelReport.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a honey source is empty.
struct WinStateEvent {};

}  // namespace Brisklet::Game
