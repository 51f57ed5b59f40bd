#pragma once
// A single-pointer handler for runner-style games: it hands the tracked
// pointer's cumulative drag (inches from the press point, right and up
// positive) to any number of listeners. Every dispatch walks the listeners from
// the last added to the first and reads the list again at each step, so a
// listener may remove itself while it is called. On release each listener gets
// one last drag with the final value, then the end. A listener that is an
// engine object and has been destroyed is skipped. A screen that reports no
// dots per inch (0) is measured at Screen::DefaultDpi so drags stay finite.
//
//   handler->AddListener(controller);   // OnInputStart at once if a gesture runs
//   // press, drag, release on the handler's element:
//   // OnInputStart, OnDrag(d)..., OnDrag(final), OnInputEnd
#include <vector>

#include "engine/core/Ref.h"
#include "framework/input/ISinglePointerRunnerInputListener.h"
#include "framework/input/SinglePointerInputHandler.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Common::Input {

class SinglePointerRunnerInputHandler : public SinglePointerInputHandler {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Calls listener->OnInputStart() first if a gesture runs, then appends the listener.
    void AddListener(ISinglePointerRunnerInputListener* listener);
    /// Calls listener->OnInputEnd() first if a gesture runs, then removes its first occurrence.
    void RemoveListener(ISinglePointerRunnerInputListener* listener);

protected:
    void OnSinglePointerDown(Engine::PointerEventData& eventData) override;
    void OnSinglePointerDrag(Engine::PointerEventData& eventData) override;
    void OnSinglePointerUp(Engine::PointerEventData& eventData) override;

private:
    struct Entry {
        ISinglePointerRunnerInputListener* listener;
        Engine::Ref<Engine::Object> owner;  // set when the listener is an engine object
        bool isObject;

        ISinglePointerRunnerInputListener* get() const;
    };

    static Engine::Vector2 CalculateCumulativeDrag(const Engine::PointerEventData& eventData);
    template <class F>
    void ForEachListener(F&& call);

    std::vector<Entry> _listeners;
};

}  // namespace Brisklet::Common::Input
