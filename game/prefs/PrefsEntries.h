#pragma once
// The game's stored entries: the coin balance under the key "Coin".
#include "engine/core/Behaviour.h"
#include "framework/prefs/PrefsEntryInt.h"

namespace Brisklet::Game {

class PrefsEntries : public Engine::Behaviour {
public:
    /// The player's coin balance.
    static const Tavoro::Common::PrefsUtils::PrefsEntryInt Coin;
};

}  // namespace Brisklet::Game
