#pragma once
// Registers the event bus's configuration module and the framework's event records (whose members
// the bus's argument log prints) with the type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::EventBus {

/// Registers EventBusConfigModule and the framework's event records.
void RegisterEventBusTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common::EventBus
