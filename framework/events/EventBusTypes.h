#pragma once
// Registers the event bus's configuration module and the framework's event records (whose members
// the bus's argument log prints) with the type registry.
namespace Brisklet::Tavoro::Common::EventBus {

/// Registers EventBusConfigModule and the framework's event records with Engine::TypeRegistry::Global().
void RegisterEventBusTypes();

}  // namespace Brisklet::Tavoro::Common::EventBus
