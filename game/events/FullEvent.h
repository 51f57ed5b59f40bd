#pragma once
// A marker record without data: the vacuum reached its capacity.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the vacuum reached its capacity.
struct FullEvent {};

}  // namespace Brisklet::Game
