#pragma once
// Turns the pointer notifications of one screen element (several fingers may
// press it) into the gestures of a single tracked pointer: the first finger
// down is tracked until it is released; every other finger is ignored. A
// handler disabled mid-gesture closes the gesture with a release record of
// zero positions, so a concrete handler always sees down, drags, up.
//
//   class Tap : public SinglePointerInputHandler {
//       void OnSinglePointerDown(Engine::PointerEventData&) override { ... }
//       ...
//   };
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Common::Input {

class SinglePointerInputHandler : public Engine::Behaviour,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IPointerUpHandler {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The tracked id while no pointer is tracked: the smallest 32-bit integer.
    static constexpr int NullPointerID = std::numeric_limits<int>::min();

    /// True while a pointer is tracked.
    bool Input() const { return _pointerId != NullPointerID; }

    /// Tracks the pointer if none is tracked yet and hands the press on; other fingers are ignored.
    void OnPointerDown(Engine::PointerEventData& eventData) final;
    /// Hands on the drag of the tracked pointer only.
    void OnDrag(Engine::PointerEventData& eventData) final;
    /// Forgets the tracked pointer, then hands its release on (Input() is already false then).
    void OnPointerUp(Engine::PointerEventData& eventData) final;
    /// Closes a running gesture with a release record of the tracked id and zero positions.
    void OnDisable() override;

protected:
    /// The tracked pointer went down.
    virtual void OnSinglePointerDown(Engine::PointerEventData& eventData) = 0;
    /// The tracked pointer moved while pressed.
    virtual void OnSinglePointerDrag(Engine::PointerEventData& eventData) = 0;
    /// The tracked pointer was released (or the handler was disabled during the gesture).
    virtual void OnSinglePointerUp(Engine::PointerEventData& eventData) = 0;

private:
    int _pointerId = NullPointerID;
};

}  // namespace Brisklet::Common::Input
