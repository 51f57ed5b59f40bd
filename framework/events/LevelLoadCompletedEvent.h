#pragma once
// Sent by the level loader when a level load has finished; carries the loaded level's name.
// Heard by ProgressionManager (from its second bootstrap pass, never removed), LevelNumberText and
// MainScreenOnLevelLoad.
#include <string>

#include "framework/events/LevelLoadStartedEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

class LevelLoadCompletedEvent {
public:
    /// The indices before and after the load and whether it was a reload; the name is computed.
    LevelLoadCompletedEvent(int currentLevelIndexBeforeLoad, int currentLevelIndexAfterLoad, bool isReload,
                            int virtualLevelIndexBeforeLoad, int virtualLevelIndexAfterLoad)
        : _load(currentLevelIndexBeforeLoad, currentLevelIndexAfterLoad, isReload,
                virtualLevelIndexBeforeLoad, virtualLevelIndexAfterLoad),
          _currentLevelNameAfterLoad("Level_" + std::to_string(currentLevelIndexAfterLoad)) {}

    /// Level index in the database before the load.
    int CurrentLevelIndexBeforeLoad() const { return _load.CurrentLevelIndexBeforeLoad(); }
    /// Level index in the database that was loaded.
    int CurrentLevelIndexAfterLoad() const { return _load.CurrentLevelIndexAfterLoad(); }
    /// True when the same level was loaded again.
    bool IsReload() const { return _load.IsReload(); }
    /// Virtual level index before the load.
    int VirtualLevelIndexBeforeLoad() const { return _load.VirtualLevelIndexBeforeLoad(); }
    /// Virtual level index of the loaded level.
    int VirtualLevelIndexAfterLoad() const { return _load.VirtualLevelIndexAfterLoad(); }
    /// "Level_" and the loaded index, whatever the level is called in its database.
    const std::string& CurrentLevelNameAfterLoad() const { return _currentLevelNameAfterLoad; }

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    LevelLoadStartedEvent _load;
    std::string _currentLevelNameAfterLoad;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
