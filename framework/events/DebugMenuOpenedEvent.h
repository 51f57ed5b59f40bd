#pragma once
// Emitted by the debug menu when it opens.
#include "framework/events/DebugMenuEventBase.h"

namespace Brisklet::Tavoro::Common {

struct DebugMenuOpenedEvent : DebugMenuEventBase {
    /// The menu that opens.
    using DebugMenuEventBase::DebugMenuEventBase;
};

}  // namespace Brisklet::Tavoro::Common
