/*
 * Marks its whole scene object persistent, so later scene loads leave it findable.
 */
#include "sdk/adapters/AnalyticsSettings.h"

namespace Brisklet::SDK {

void AnalyticsSettings::Awake() { Engine::GameObject::DontDestroyOnLoad(&gameObject()); }

}  // namespace Brisklet::SDK
