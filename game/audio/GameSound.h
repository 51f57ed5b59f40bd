#pragma once
// The game's sounds, each synthesised once by GameSounds.
namespace Brisklet::Game {

/// One of the game's sounds.
enum class GameSound {
    VacuumHum,  ///< loop while honey is being captured
    HoneyPop,   ///< a batch of honey particles collected
    Coin,       ///< a dollar reached the money marker
    Sting,      ///< a bee stung the player
    Upgrade,    ///< an upgrade was bought
    Click,      ///< a button was pressed
    Win,        ///< jingle: a honey source is empty
    Lose,       ///< jingle: the health bar ran out
    Music,      ///< the calm music loop of the first levels
    Sell,       ///< the player stepped onto the sell pad
    BeeBuzz,    ///< loop whose gain follows the nearest chasing bee
    CatchBee,   ///< the vacuum took a bee
    Eat,        ///< the player ate food
    Teleport,   ///< the player went through a teleport
    Full,       ///< the backpack became full
    LowHealth,  ///< soft warning, repeated while health is low
    LateMusic,  ///< the brighter music loop of the later levels
};

/// Number of GameSound values.
inline constexpr int GameSoundCount = 17;

}  // namespace Brisklet::Game
