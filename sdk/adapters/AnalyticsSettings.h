#pragma once
// The analytics SDK's settings object: a component on the settings template
// that the analytics wrapper instantiates before it starts the SDK, which then
// reads it. Kept across scene loads with the wrapper's other objects.
//
//   {"type": "AnalyticsSettings", "fileName": "analytics.jsonl", "logEvents": true}
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

class AnalyticsSettings : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    std::string fileName = "analytics.jsonl";  ///< the JSON-lines file in the user's data folder
    bool logEvents = false;                    ///< also write each queued event to the engine log

    /// Keeps the settings object alive across scene loads.
    void Awake() override;
};

}  // namespace Brisklet::SDK
