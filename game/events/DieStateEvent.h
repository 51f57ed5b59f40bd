#pragma once
// A marker record without data: the health bar ran out.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the health bar ran out.
struct DieStateEvent {};

}  // namespace Brisklet::Game
