#pragma once
// What the event system tells a handler about one pointer (a finger or the mouse).
// Positions are screen pixels, origin bottom-left.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {

class EventSystem;

class PointerEventData {
public:
    /// A record for the given event system with zero positions and pointer id 0.
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : _eventSystem(eventSystem) {}

    int pointerId = 0;               ///< platform pointer id; the mouse is 0
    Vector2 position;                ///< where the pointer is now
    Vector2 pressPosition;           ///< where this pointer went down
    Vector2 delta;                   ///< movement since the last notification of this pointer
    Ref<GameObject> pointerPress;    ///< the object that received the pointer down (captures the pointer)
    Ref<GameObject> pointerCurrent;  ///< the topmost object under the pointer now, or empty

    /// The event system that sent the record.
    EventSystem* eventSystem() const { return _eventSystem; }

private:
    EventSystem* _eventSystem;
};

}  // namespace Engine
