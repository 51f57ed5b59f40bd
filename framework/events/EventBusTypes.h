#pragma once
// Registers the event bus's configuration module with the type registry.
namespace Brisklet::Tavoro::Common::EventBus {

/// Registers EventBusConfigModule with Engine::TypeRegistry::Global().
void RegisterEventBusTypes();

}  // namespace Brisklet::Tavoro::Common::EventBus
