#pragma once
// Emitted by the level loader when a level load begins.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

class LevelLoadStartedEvent {
public:
    /// The indices before and after the load, and whether the same level loads again.
    LevelLoadStartedEvent(int currentLevelIndexBeforeLoad, int currentLevelIndexAfterLoad, bool isReload,
                          int virtualLevelIndexBeforeLoad, int virtualLevelIndexAfterLoad)
        : _currentLevelIndexBeforeLoad(currentLevelIndexBeforeLoad),
          _currentLevelIndexAfterLoad(currentLevelIndexAfterLoad),
          _isReload(isReload),
          _virtualLevelIndexBeforeLoad(virtualLevelIndexBeforeLoad),
          _virtualLevelIndexAfterLoad(virtualLevelIndexAfterLoad) {}

    /// Level index in the database before the load.
    int CurrentLevelIndexBeforeLoad() const { return _currentLevelIndexBeforeLoad; }
    /// Level index in the database that is being loaded.
    int CurrentLevelIndexAfterLoad() const { return _currentLevelIndexAfterLoad; }
    /// True when the same level is loaded again.
    bool IsReload() const { return _isReload; }
    /// Virtual level index before the load.
    int VirtualLevelIndexBeforeLoad() const { return _virtualLevelIndexBeforeLoad; }
    /// Virtual level index of the level being loaded.
    int VirtualLevelIndexAfterLoad() const { return _virtualLevelIndexAfterLoad; }

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        using E = LevelLoadStartedEvent;
        return std::tuple(
            Utility::Summary::Property("CurrentLevelIndexBeforeLoad", &E::CurrentLevelIndexBeforeLoad),
            Utility::Summary::Property("CurrentLevelIndexAfterLoad", &E::CurrentLevelIndexAfterLoad),
            Utility::Summary::Property("IsReload", &E::IsReload),
            Utility::Summary::Property("VirtualLevelIndexBeforeLoad", &E::VirtualLevelIndexBeforeLoad),
            Utility::Summary::Property("VirtualLevelIndexAfterLoad", &E::VirtualLevelIndexAfterLoad));
    }

private:
    int _currentLevelIndexBeforeLoad;
    int _currentLevelIndexAfterLoad;
    bool _isReload;
    int _virtualLevelIndexBeforeLoad;
    int _virtualLevelIndexAfterLoad;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
