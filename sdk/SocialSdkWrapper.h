#pragma once
// Starts the social-platform SDK when created, with an init-complete and a
// hide-game callback that do nothing and no authentication data. A global
// singleton: one instance, kept across scene loads.
#include "engine/content/GlobalSingleton.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

class SocialSdkWrapper : public Engine::GlobalSingleton<SocialSdkWrapper> {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    bool enableInEditor = false;  ///< when false, removes itself inside the editor

    /// Singleton step, editor check, then initialises the SDK.
    void Awake() override;
};

}  // namespace Brisklet::SDK
