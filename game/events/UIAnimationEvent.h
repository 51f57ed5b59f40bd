#pragma once
// A marker record without data: a dollar reached the coin icon.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a dollar reached the coin icon.
struct UIAnimationEvent {};

}  // namespace Brisklet::Game
