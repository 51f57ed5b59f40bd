#pragma once
// Implemented by a behaviour on a UI element to be told that a pointer went down on the element.
// The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// Called on the main thread, before Update, when a pointer went down on the element.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
