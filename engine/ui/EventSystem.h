#pragma once
// Turns pointer input into UI notifications. A runtime service: it runs after
// input is latched and before Update, so handlers run before any Update of the
// frame. Made on first use (any enabled canvas makes it).
//
// Per pointer and frame: a press raycasts the screen-space canvases from the top
// down and sends pointer down to the first handler on the hit object or its
// parents; that object captures the pointer: drags (any move while held) and the
// pointer up go to it wherever the pointer is; a click follows the up when the
// pointer is released over the same click handler. Enter and exit follow the
// object under each held finger, and under the mouse whenever it is known.
// Handlers are behaviours implementing IPointerDownHandler, IDragHandler,
// IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler or
// IPointerExitHandler; only enabled ones on active objects are called.
//
//   Input::FeedPointerDown(1, {540, 300});
//   runtime.Step();                        // OnPointerDown on the button under (540, 300)
//   Input::FeedPointerUp(1, {540, 300});
//   runtime.Step();                        // OnPointerUp, then OnPointerClick
#include <array>

#include "engine/core/Input.h"
#include "engine/core/RuntimeService.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem : public RuntimeService {
public:
    EventSystem();

    /// The event system of the live runtime, or nullptr when there is none yet.
    static EventSystem* current();
    /// The topmost raycast target under a screen point on the screen-space canvases, or nullptr.
    GameObject* Raycast(Vector2 screenPosition) const;

    void BeforeUpdate() override;
    void Shutdown() override;

private:
    struct Track {
        PointerEventData data;
        bool down = false;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        Ref<GameObject> click;
        Ref<GameObject> hover;
    };

    void Press(Track& track, const PointerState& pointer);
    void Drag(Track& track, Vector2 position);
    void Release(Track& track, Vector2 position);
    void Hover(Track& track, GameObject* object);
    void Forget(Track& track);

    std::array<Track, Input::MaxPointers> _tracks;
};

}  // namespace Engine
