#pragma once
// A marker record without data: EntryState switched to the play camera. Heard by
// VirtualCameraSwitcher.
namespace Brisklet::Game {

/// Emitted as a default-constructed value when the entry state switched to the play camera.
struct CameraChangedEvent {};

}  // namespace Brisklet::Game
