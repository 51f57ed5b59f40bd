#pragma once
// Registers the SDK wrappers and the analytics settings with the content type registry, so that their
// templates load. The attribution key and app id are no fields: they come from AttributionSettings.
//
//   Brisklet::SDK::RegisterSdkTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

/// Registers MarrowbeamSDKWrapper, AnalyticsWrapper, AttributionWrapper, SocialSdkWrapper, AnalyticsSettings.
void RegisterSdkTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::SDK
