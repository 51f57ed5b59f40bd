#pragma once
// Emitted when play of a level starts (the gameplay state); CurrentLevel builds one from the active loader.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Tavoro::Common {

struct LevelStartEvent {
    /// Where CurrentLevel reads the active loader's indices; installed by level management.
    using CurrentLevelSource = LevelStartEvent (*)();

    /// The database index and the virtual index of the level whose play starts.
    LevelStartEvent(int levelIndex, int virtualLevelIndex)
        : LevelIndex(levelIndex), VirtualIndex(virtualLevelIndex) {}

    int LevelIndex;    ///< database index of the level whose play starts
    int VirtualIndex;  ///< its virtual level index

    /// A record of the active loader's current level; throws TavoroCommonException when no source is
    /// installed.
    static LevelStartEvent CurrentLevel();
    /// Installs the source of CurrentLevel (the level service locator does this).
    static void SetCurrentLevelSource(CurrentLevelSource source);

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        return std::tuple(Utility::Summary::Property("CurrentLevel", &LevelStartEvent::CurrentLevel),
                          Utility::Summary::Field("LevelIndex", &LevelStartEvent::LevelIndex),
                          Utility::Summary::Field("VirtualIndex", &LevelStartEvent::VirtualIndex));
    }
};

}  // namespace Brisklet::Tavoro::Common
