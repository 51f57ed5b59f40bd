/*
 * Publishes the record's one int under the name SpeedButtonPrice, which matches the member's own
 * spelling.
 */
#include "game/events/ChangedSpeedEvent.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game {

void ChangedSpeedEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<ChangedSpeedEvent>("ChangedSpeedEvent")
        .Field("SpeedButtonPrice", &ChangedSpeedEvent::SpeedButtonPrice);
}

}  // namespace Brisklet::Game
