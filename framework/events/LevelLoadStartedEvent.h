#pragma once
// Sent by LevelLoader when a level load begins. No component listens; the bus logs it.

namespace Engine {
class TypeRegistry;
}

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

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int _currentLevelIndexBeforeLoad;
    int _currentLevelIndexAfterLoad;
    bool _isReload;
    int _virtualLevelIndexBeforeLoad;
    int _virtualLevelIndexAfterLoad;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
