#pragma once
// Implemented by a behaviour on a UI element to be told that a pointer went down and up on the element.
// The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called on the main thread, before Update, when a pointer went down and up on the element.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
