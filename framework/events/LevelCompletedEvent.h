#pragma once
// Sent by ProgressionManager when a level's completion is recorded. Heard by AnalyticsWrapper.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement::Events {

class LevelCompletedEvent {
public:
    /// The completed level, its virtual index, whether it was won, and the caller's score.
    LevelCompletedEvent(int levelIndex, int virtualLevelIndex, bool isSuccess, int score)
        : _levelIndex(levelIndex),
          _virtualLevelIndex(virtualLevelIndex),
          _isSuccess(isSuccess),
          _score(score) {}

    /// Database index of the completed level.
    int LevelIndex() const { return _levelIndex; }
    /// Its virtual level index.
    int VirtualLevelIndex() const { return _virtualLevelIndex; }
    /// True when won, false when lost.
    bool IsSuccess() const { return _isSuccess; }
    /// The score passed with the completion.
    int Score() const { return _score; }

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int _levelIndex;
    int _virtualLevelIndex;
    bool _isSuccess;
    int _score;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
