#pragma once
// One finger on the screen, driven from code through the engine's input feed, as a person's touch
// would arrive from the platform: taps (down this frame, up the next) and holds that drag.
//
//   PointerDriver finger;
//   finger.Hold(stickCentre + direction * radius);   // presses, then drags while held
//   if (finger.Tap(buttonCentre)) ...                // lifts a hold first, then taps
#include "engine/math/Vector2.h"

namespace Brisklet::Game::Autoplay {

class PointerDriver {
public:
    /// Call once per frame before the others: finishes a tap begun the frame before.
    void BeginFrame();
    /// Presses at the position, or drags the held finger there (no press in the frame of a lift).
    void Hold(Engine::Vector2 screenPosition);
    /// Lifts the finger if it is down.
    void Release();
    /// Taps at the position: presses now and lifts next frame. While a finger is down it lifts it
    /// instead and returns false: call again next frame.
    bool Tap(Engine::Vector2 screenPosition);
    /// True while pressed (a hold or a tap in progress).
    bool IsDown() const { return _down; }

private:
    static constexpr int FingerId = 0;  // the primary pointer, which screens treat as the mouse button
    Engine::Vector2 _position;
    bool _down = false;
    bool _tapping = false;
    bool _liftedThisFrame = false;  // input latches once per frame: a lift and a press would merge
};

}  // namespace Brisklet::Game::Autoplay
