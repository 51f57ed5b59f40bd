#pragma once
// What one ended level came to: the record the level report prints as a line and hands to the run's
// listeners (the balance table, the soak).
namespace HoneyVac {

struct LevelOutcome {
    int level = 0;             ///< the level's number, from 1 (database index + 1)
    bool won = false;          ///< won, or lost (stung to death)
    float seconds = 0.0f;      ///< game seconds from the start of play (the first tap) to the end
    int coins = 0;             ///< the coin balance at the end
    int stings = 0;            ///< bee touches of the player during this level
    int dollarsSpawned = 0;    ///< dollars the sell area spawned during this level
    int dollarsCollected = 0;  ///< dollars that paid their coins during this level
};

}  // namespace HoneyVac
