/*
 * Turns hold, release and tap calls into down, move and up input for one finger. The flags keep a
 * press from following a lift within one frame, which relies on BeginFrame running first.
 */
#include "game/autoplay/PointerDriver.h"

#include "engine/core/Input.h"

namespace Brisklet::Game::Autoplay {

void PointerDriver::BeginFrame() {
    // Cleared before Release, which sets it again when a tap ends here, so Hold and Tap still
    // refuse to press this frame.
    _liftedThisFrame = false;
    if (!_tapping) return;
    _tapping = false;
    Release();
}

void PointerDriver::Hold(Engine::Vector2 screenPosition) {
    if (_tapping || _liftedThisFrame) return;
    if (!_down) {
        Engine::Input::FeedPointerDown(FingerId, screenPosition);
        _down = true;
    } else if (Engine::Vector2::Distance(screenPosition, _position) > 0.5f) {
        Engine::Input::FeedPointerMove(FingerId, screenPosition);
    }
    _position = screenPosition;
}

void PointerDriver::Release() {
    if (!_down) return;
    Engine::Input::FeedPointerUp(FingerId, _position);
    _down = false;
    _liftedThisFrame = true;
}

bool PointerDriver::Tap(Engine::Vector2 screenPosition) {
    if (_down || _liftedThisFrame) {  // a lift and a press in one frame would merge; lift now, tap next frame
        // A tap in progress is left for BeginFrame to lift.
        if (!_tapping) Release();
        return false;
    }
    Engine::Input::FeedPointerDown(FingerId, screenPosition);
    _position = screenPosition;
    _down = true;
    _tapping = true;
    return true;
}

}  // namespace Brisklet::Game::Autoplay
