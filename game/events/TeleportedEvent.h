#pragma once
// A marker record without data: a teleport took the player. Sent by TeleportArea as the character
// starts to shrink; heard by GameAudioListener, which plays its sweep.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a teleport took the player.
struct TeleportedEvent {};

}  // namespace Brisklet::Game
