#pragma once
// A marker record without data: the vacuum reached its capacity. Sent by ParticleKiller; heard by
// Player, UpgradeCanvas, PadHint and GameAudioListener.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the vacuum reached its capacity.
struct FullEvent {};

}  // namespace Brisklet::Game
