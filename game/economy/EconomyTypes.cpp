/*
 * Passes one type registry to the RegisterType of each of the five economy components; a component
 * added to this group needs its own call here.
 */
#include "game/economy/EconomyTypes.h"

#include "game/economy/CoinManager.h"
#include "game/economy/CoinText.h"
#include "game/economy/Dollar.h"
#include "game/economy/SellArea.h"
#include "game/economy/UpgradeArea.h"

namespace Brisklet::Game {

void RegisterEconomyTypes(Engine::TypeRegistry& registry) {
    CoinManager::RegisterType(registry);
    CoinText::RegisterType(registry);
    Dollar::RegisterType(registry);
    SellArea::RegisterType(registry);
    UpgradeArea::RegisterType(registry);
}

}  // namespace Brisklet::Game
