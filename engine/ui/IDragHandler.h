#pragma once
// Implemented by a behaviour on a UI element to be told that the pointer that went down on the element moved
// (anywhere). The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called on the main thread, before Update, when the pointer that went down on the element moved
    /// (anywhere).
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
