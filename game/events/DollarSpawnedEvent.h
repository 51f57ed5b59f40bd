#pragma once
// A marker record without data: SellArea spawned one dollar of a sale. Heard by the app's
// LevelReport, which counts them against the dollars collected.
namespace Brisklet::Game {

/// Emitted as a default-constructed value for every dollar the sell area spawns.
struct DollarSpawnedEvent {};

}  // namespace Brisklet::Game
