#pragma once
// The two configuration choices of a level loader asset.
namespace Brisklet::Tavoro::Common::LevelManagement {

/// Order of the levels once the last level of the database was completed at least once.
enum class LevelLoadMethodAfterCompletion { Linear = 0, Randomized = 1 };

/// Whether the virtual level index is recovered from stored progress at start-up.
enum class VirtualLevelIndexPersistence { Volatile = 0, Persistent = 1 };

}  // namespace Brisklet::Tavoro::Common::LevelManagement
