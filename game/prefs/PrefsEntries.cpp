/*
 * Defines the stored integers once for the whole program; each string is the storage key, so
 * changing one would lose the progress saved under it.
 */
#include "game/prefs/PrefsEntries.h"

namespace Brisklet::Game {

const Tavoro::Common::PrefsUtils::PrefsEntryInt PrefsEntries::Coin{"Coin"};
const Tavoro::Common::PrefsUtils::PrefsEntryInt PrefsEntries::CapacityUpgradeCount{"CapacityUpgradeCount"};
const Tavoro::Common::PrefsUtils::PrefsEntryInt PrefsEntries::SpeedUpgradeCount{"SpeedUpgradeCount"};
const Tavoro::Common::PrefsUtils::PrefsEntryInt PrefsEntries::SizeUpgradeCount{"SizeUpgradeCount"};

}  // namespace Brisklet::Game
