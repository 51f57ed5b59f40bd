#pragma once
// Sent by GameplayState when play of a level starts; CurrentLevel builds one from the active loader.
// Heard by BeeSpawnManager, AnalyticsWrapper, LevelNumberText, PourOnLevelStart and the app's
// LevelReport.
namespace Engine {
class TypeRegistry;
}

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

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Tavoro::Common
