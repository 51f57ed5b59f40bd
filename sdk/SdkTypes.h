#pragma once
// Registers the SDK wrappers and the analytics settings with the content type
// registry, so that their templates load. Call it once at start-up after the
// engine's own registrations. The attribution key and app id are no fields:
// they come from AttributionSettings.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

/// Registers MarrowbeamSDKWrapper, AnalyticsWrapper, AttributionWrapper, SocialSdkWrapper and AnalyticsSettings.
void RegisterSdkTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::SDK
