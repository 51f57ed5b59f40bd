#pragma once
// Which event-bus operations are written to the log. One instance must be listed in the
// ModuleRegistry for any listener to be added, removed or any event emitted.
//
//   { "type": "EventBusConfigModule", "fields": { "LogEmit": true, "LogArguments": false } }
#include <memory>

#include "framework/modules/SingletonModule.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::EventBus {

class EventBusConfigModule final : public ModuleManagement::SingletonModule<EventBusConfigModule> {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "EventBusConfigModule";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/EventBusConfigModule";

    /// Flag values for a module made in code (tools and tests); the defaults are the asset's.
    struct Flags {
        bool logEmit = true;             ///< log every emission with its listener count
        bool logArguments = false;       ///< with logEmit, add the record's members
        bool logAddListener = false;     ///< log every added listener
        bool logRemoveListener = false;  ///< log every removal request
    };

    /// A module with the given flags, owned by the caller.
    static std::unique_ptr<EventBusConfigModule> Create(const Flags& flags);

    /// Log every emission with its listener count.
    bool LogEmit() const { return _logEmit; }
    /// With LogEmit, add the record's members to the emission entry.
    bool LogArguments() const { return _logArguments; }
    /// Log every added listener.
    bool LogAddListener() const { return _logAddListener; }
    /// Log every removal request.
    bool LogRemoveListener() const { return _logRemoveListener; }

    /// Describes the four flags to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool _logEmit = true;
    bool _logArguments = false;
    bool _logAddListener = false;
    bool _logRemoveListener = false;
};

}  // namespace Brisklet::Tavoro::Common::EventBus
