#pragma once
// A marker record without data: a teleport took the player (sent by TeleportArea as the character
// starts to shrink; the audio listener plays its sweep).
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a teleport took the player.
struct TeleportedEvent {};

}  // namespace Brisklet::Game
