/*
 * Filters the element's pointer events down to one finger by comparing each id with _pointerId,
 * which a press sets and the matching release or a disable clears.
 */
#include "framework/input/SinglePointerInputHandler.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace Brisklet::Common::Input {

void SinglePointerInputHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    if (Input()) return;
    _pointerId = eventData.pointerId;
    OnSinglePointerDown(eventData);
}

void SinglePointerInputHandler::OnDrag(Engine::PointerEventData& eventData) {
    // With nothing tracked, _pointerId is NullPointerID, so a drag from an ignored finger fails
    // this test too.
    if (eventData.pointerId != _pointerId) return;
    OnSinglePointerDrag(eventData);
}

void SinglePointerInputHandler::OnPointerUp(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    _pointerId = NullPointerID;
    OnSinglePointerUp(eventData);
}

void SinglePointerInputHandler::OnDisable() {
    if (!Input()) return;
    Engine::PointerEventData release(Engine::EventSystem::current());
    // Carrying the tracked id lets the record pass the check in OnPointerUp.
    release.pointerId = _pointerId;
    OnPointerUp(release);
}

void SinglePointerInputHandler::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SinglePointerInputHandler>("SinglePointerInputHandler").Inherit<Engine::Behaviour>();
}

}  // namespace Brisklet::Common::Input
