#pragma once
// The member shared by the debug menu's opened and closed records.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Brisklet::Tavoro::Common {

struct DebugMenuEventBase {
    /// The menu component the record is about.
    explicit DebugMenuEventBase(Engine::Ref<Engine::Behaviour> debugMenu) : DebugMenu(debugMenu) {}

    Engine::Ref<Engine::Behaviour>
        DebugMenu;  ///< the debug menu component (GetComponent reaches its object's others)
};

}  // namespace Brisklet::Tavoro::Common
