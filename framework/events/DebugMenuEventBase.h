#pragma once
// The member shared by the debug menu's opened and closed records.
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Tavoro::Common {

struct DebugMenuEventBase {
    /// The menu component the record is about.
    explicit DebugMenuEventBase(Engine::Ref<Engine::Behaviour> debugMenu) : DebugMenu(debugMenu) {}

    Engine::Ref<Engine::Behaviour>
        DebugMenu;  ///< the debug menu component (GetComponent reaches its object's others)

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        return std::tuple(Utility::Summary::Field("DebugMenu", &DebugMenuEventBase::DebugMenu));
    }
};

}  // namespace Brisklet::Tavoro::Common
