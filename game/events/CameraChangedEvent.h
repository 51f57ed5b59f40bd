#pragma once
// A marker record without data: the entry state switched to the play camera.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the entry state switched to the play camera.
struct CameraChangedEvent {};

}  // namespace Brisklet::Game
