#pragma once
// A marker record without data: the sell area spawned one dollar of a sale (the level report counts
// them against the dollars collected).
namespace Brisklet::Game {

/// Emitted as a default-constructed value for every dollar the sell area spawns.
struct DollarSpawnedEvent {};

}  // namespace Brisklet::Game
