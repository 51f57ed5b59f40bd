#pragma once
// The start-up moment at which an InitActionBehaviour runs its action.
#include <cstdint>

namespace Brisklet::Tavoro::Common::Utility {

enum class ComponentInitEventType : int32_t {
    Created = 0,  ///< when the component is created (Awake)
    Enabled = 1,  ///< every time it is enabled, the first time included (OnEnable)
    Started = 2,  ///< once, before its first frame (Start)
};

/// The member name of a moment.
constexpr const char* ToString(ComponentInitEventType type) {
    switch (type) {
        case ComponentInitEventType::Created:
            return "Created";
        case ComponentInitEventType::Enabled:
            return "Enabled";
        case ComponentInitEventType::Started:
            return "Started";
    }
    return "Unknown";
}

}  // namespace Brisklet::Tavoro::Common::Utility
