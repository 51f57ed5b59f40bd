#pragma once
// Forwards the trigger callbacks of its scene object to three designer-wired event
// lists, so a level can react to a trigger volume without its own component.
//
//   "TriggerEventAdapter": {"onEnter": [{"target": "#door", "method": "SetActive", "arg": false}]}
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

class TriggerEventAdapter final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::EventList<Engine::Collider&> onEnter;  ///< a collider entered; gets the other collider
    Engine::EventList<Engine::Collider&> onStay;   ///< every physics step while it stays inside
    Engine::EventList<Engine::Collider&> onExit;   ///< it left

protected:
    void OnTriggerEnter(Engine::Collider& other) override { onEnter.Invoke(other); }
    void OnTriggerStay(Engine::Collider& other) override { onStay.Invoke(other); }
    void OnTriggerExit(Engine::Collider& other) override { onExit.Invoke(other); }
};

}  // namespace Brisklet::Tavoro::Common::Utility
