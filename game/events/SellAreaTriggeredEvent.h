#pragma once
// A marker record without data: the player entered the sell area.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the player entered the sell area.
struct SellAreaTriggeredEvent {};

}  // namespace Brisklet::Game
