#pragma once
// Sent by DebugMenu when it opens. Heard by DebugMenuSecretTrigger, from its creation to its
// destruction.
#include "framework/events/DebugMenuEventBase.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

struct DebugMenuOpenedEvent : DebugMenuEventBase {
    /// The menu that opens.
    using DebugMenuEventBase::DebugMenuEventBase;

    /// Describes the record's member to the type registry (the bus's argument log prints it).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Tavoro::Common
