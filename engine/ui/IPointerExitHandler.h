#pragma once
// Implemented by a behaviour on a UI element to be told that a pointer left the element and its children.
// The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// Called on the main thread, before Update, when a pointer left the element and its children.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine
