#pragma once
// Starts the social-platform SDK when created, with an init-complete and a
// hide-game callback that do nothing and no authentication data. A global
// singleton: one instance, kept across scene loads.
#include "engine/content/GlobalSingleton.h"

namespace Brisklet::SDK {

class SocialSdkWrapper : public Engine::GlobalSingleton<SocialSdkWrapper> {
public:
    bool enableInEditor = false;  ///< when false, removes itself inside the editor

    /// Singleton step, editor check, then initialises the SDK.
    void Awake() override;
};

}  // namespace Brisklet::SDK
