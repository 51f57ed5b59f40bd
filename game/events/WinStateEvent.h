#pragma once
// A marker record without data: a honey source is empty.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a honey source is empty.
struct WinStateEvent {};

}  // namespace Brisklet::Game
