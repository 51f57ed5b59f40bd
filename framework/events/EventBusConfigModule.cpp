/*
 * Fills the bus's logging flags from code or describes them to the type registry; both routes
 * reach the same four private fields.
 */
#include "framework/events/EventBusConfigModule.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::EventBus {

std::unique_ptr<EventBusConfigModule> EventBusConfigModule::Create(const Flags& flags) {
    // All four flags are overwritten below, so a default Flags gives the same settings as an
    // untouched module.
    auto module = Engine::DataAsset::Create<EventBusConfigModule>();
    module->_logEmit = flags.logEmit;
    module->_logArguments = flags.logArguments;
    module->_logAddListener = flags.logAddListener;
    module->_logRemoveListener = flags.logRemoveListener;
    return module;
}

void EventBusConfigModule::RegisterType(Engine::TypeRegistry& registry) {
    // These strings are the keys used in asset data, so renaming one breaks assets that set it.
    registry.Configuration<EventBusConfigModule>(TypeName)
        .Field("LogEmit", &EventBusConfigModule::_logEmit)
        .Field("LogArguments", &EventBusConfigModule::_logArguments)
        .Field("LogAddListener", &EventBusConfigModule::_logAddListener)
        .Field("LogRemoveListener", &EventBusConfigModule::_logRemoveListener);
}

}  // namespace Brisklet::Tavoro::Common::EventBus
