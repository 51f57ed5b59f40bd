#pragma once
// Registers an EventBusConfigModule for the duration of a test and records handler calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventBus.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/modules/ModuleRegistry.h"

namespace HoneyTest {

namespace Bus = Brisklet::Tavoro::Common::EventBus;

/// Bootstraps a registry holding one EventBusConfigModule with the given flags; unregistered when destroyed.
class ConfiguredBus {
public:
    explicit ConfiguredBus(const Bus::EventBusConfigModule::Flags& flags = {.logEmit = false}) {
        _config = Bus::EventBusConfigModule::Create(flags);
        _registry = Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
        _registry->modules = {_config.get()};
        _registry->Bootstrap();
    }

private:
    std::unique_ptr<Bus::EventBusConfigModule> _config;
    std::unique_ptr<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry> _registry;
};

}  // namespace HoneyTest
