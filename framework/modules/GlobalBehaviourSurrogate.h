#pragma once
// A host for routines of code that is not a component (modules): one instance that lives across scene loads
// for the rest of the process.
#include "engine/content/GlobalSingleton.h"

namespace Brisklet::Tavoro::Common::Utility {

class GlobalBehaviourSurrogate final : public Engine::GlobalSingleton<GlobalBehaviourSurrogate> {};

}  // namespace Brisklet::Tavoro::Common::Utility
