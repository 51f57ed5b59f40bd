/*
 * Holds the single definition of the static coin entry.
 */
#include "game/prefs/PrefsEntries.h"

namespace Brisklet::Game {

const Tavoro::Common::PrefsUtils::PrefsEntryInt PrefsEntries::Coin{"Coin"};

}  // namespace Brisklet::Game
