/*
 * Filters pointer events down to one finger by comparing ids with _pointerId, which holds
 * NullPointerID between gestures.
 */
#include "framework/input/SinglePointerInputHandler.h"

#include "engine/ui/EventSystem.h"

namespace Brisklet::Common::Input {

void SinglePointerInputHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    if (Input()) return;
    _pointerId = eventData.pointerId;
    OnSinglePointerDown(eventData);
}

void SinglePointerInputHandler::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    OnSinglePointerDrag(eventData);
}

void SinglePointerInputHandler::OnPointerUp(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    // Cleared before the hook runs, so the handler is already free for a new press.
    _pointerId = NullPointerID;
    OnSinglePointerUp(eventData);
}

void SinglePointerInputHandler::OnDisable() {
    if (!Input()) return;
    Engine::PointerEventData release(Engine::EventSystem::current());
    release.pointerId = _pointerId;
    // Going through OnPointerUp with the tracked id passes its check and resets the state as a
    // real release would.
    OnPointerUp(release);
}

}  // namespace Brisklet::Common::Input
