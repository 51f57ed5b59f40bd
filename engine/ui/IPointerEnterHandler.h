#pragma once
// Implemented by a behaviour on a UI element to be told that a pointer came over the element or one of its
// children. The event system looks for it on the hit object, then up its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// Called on the main thread, before Update, when a pointer came over the element or one of its children.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace Engine
