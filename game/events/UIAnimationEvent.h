#pragma once
// A marker record without data: a dollar reached the coin icon. Sent by Dollar; heard by
// ImageAnimation.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when a dollar reached the coin icon.
struct UIAnimationEvent {};

}  // namespace Brisklet::Game
