/*
 * Describes the two settings fields to the registry and marks the component's object to survive
 * scene loads.
 */
#include "sdk/adapters/AnalyticsSettings.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::SDK {

void AnalyticsSettings::Awake() {
    // The whole game object is marked, not just this component.
    Engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AnalyticsSettings::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<AnalyticsSettings>("AnalyticsSettings")
        .Inherit<Engine::Behaviour>()
        .Field("fileName", &AnalyticsSettings::fileName)
        .Field("logEvents", &AnalyticsSettings::logEvents);
}

}  // namespace Brisklet::SDK
