#pragma once
// Told about the gestures of a SinglePointerRunnerInputHandler: a start, the
// cumulative drag in inches from the press point (right and up positive), an end.
// A listener added or removed mid-gesture still gets a start before its first
// drag and an end after its last.
#include "engine/math/Vector2.h"

namespace Brisklet::Common::Input {

class ISinglePointerRunnerInputListener {
public:
    virtual ~ISinglePointerRunnerInputListener() = default;
    /// A gesture began (or was already running when the listener was added).
    virtual void OnInputStart() = 0;
    /// The gesture's cumulative drag, in inches from the press point.
    virtual void OnDrag(Engine::Vector2 cumulativeDrag) = 0;
    /// The gesture ended (or the listener was removed while it ran).
    virtual void OnInputEnd() = 0;
};

}  // namespace Brisklet::Common::Input
