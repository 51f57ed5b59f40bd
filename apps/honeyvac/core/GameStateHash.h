#pragma once
// A hash of what the running game shows: the level, the character's place and health, the coins,
// the dollars, the bees and every honey particle's position, bit for bit. Two runs with the same
// seed must give the same hash at the same frame whatever the fluid's thread count; the
// determinism test compares them once a second of game time.
//
//   settings.afterFrame = [&] { hashes.push_back(HoneyVac::GameStateHash::Now()); };
#include <cstdint>

namespace HoneyVac {

class GameStateHash {
public:
    /// The hash of the loaded scenes' state at this moment (the same for an empty scene each time).
    static uint64_t Now();
};

}  // namespace HoneyVac
