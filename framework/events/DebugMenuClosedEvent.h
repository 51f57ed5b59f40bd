#pragma once
// Emitted by the debug menu when it closes.
#include "framework/events/DebugMenuEventBase.h"

namespace Brisklet::Tavoro::Common {

struct DebugMenuClosedEvent : DebugMenuEventBase {
    /// The menu that closes.
    using DebugMenuEventBase::DebugMenuEventBase;
};

}  // namespace Brisklet::Tavoro::Common
