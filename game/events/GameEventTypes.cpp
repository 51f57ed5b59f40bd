/*
 * Hands one registry to each listed record's own RegisterType, so that the member lists stay with
 * the records they describe. A new record with members needs its call added here as well; without
 * it this function leaves that record undescribed.
 */
#include "game/events/GameEventTypes.h"

#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/CoinAmountChangedEvent.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"

namespace Brisklet::Game {

void RegisterGameEventTypes(Engine::TypeRegistry& registry) {
    // The calls follow the alphabetical order of the record names; none takes a result from
    // another.
    ChangedCapacityEvent::RegisterType(registry);
    ChangedSizeEvent::RegisterType(registry);
    ChangedSpeedEvent::RegisterType(registry);
    CoinAmountChangedEvent::RegisterType(registry);
    CollectedBeeEvent::RegisterType(registry);
    CollectedHoneyEvent::RegisterType(registry);
    DollarCollectedEvent::RegisterType(registry);
    EatenFoodEvent::RegisterType(registry);
    PlayerTriggerBeeEvent::RegisterType(registry);
    SpawnBeeEvent::RegisterType(registry);
    VacuumTriggerBeeEvent::RegisterType(registry);
}

}  // namespace Brisklet::Game
