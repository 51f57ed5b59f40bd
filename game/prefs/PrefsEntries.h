#pragma once
// The game's stored entries: the coin balance under the key "Coin" and, beside it, how many upgrades of
// each kind the shop has sold ("CapacityUpgradeCount", "SpeedUpgradeCount", "SizeUpgradeCount").
#include "engine/core/Behaviour.h"
#include "framework/prefs/PrefsEntryInt.h"

namespace Brisklet::Game {

class PrefsEntries : public Engine::Behaviour {
public:
    /// The player's coin balance.
    static const Tavoro::Common::PrefsUtils::PrefsEntryInt Coin;
    /// Capacity upgrades bought so far (the game screen's price follows it; each level applies them).
    static const Tavoro::Common::PrefsUtils::PrefsEntryInt CapacityUpgradeCount;
    /// Speed upgrades bought so far.
    static const Tavoro::Common::PrefsUtils::PrefsEntryInt SpeedUpgradeCount;
    /// Size upgrades bought so far.
    static const Tavoro::Common::PrefsUtils::PrefsEntryInt SizeUpgradeCount;
};

}  // namespace Brisklet::Game
