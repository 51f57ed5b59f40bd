#pragma once
// Implemented by a behaviour on a UI element to be told that the pointer that went down on the element was
// released (anywhere). The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Called on the main thread, before Update, when the pointer that went down on the element was released
    /// (anywhere).
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
