#pragma once
// Emitted by the progression manager when a level's completion is recorded.
#include <tuple>

#include "framework/utility/ObjectSummary.h"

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

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        using E = LevelCompletedEvent;
        return std::tuple(Utility::Summary::Property("LevelIndex", &E::LevelIndex),
                          Utility::Summary::Property("VirtualLevelIndex", &E::VirtualLevelIndex),
                          Utility::Summary::Property("IsSuccess", &E::IsSuccess),
                          Utility::Summary::Property("Score", &E::Score));
    }

private:
    int _levelIndex;
    int _virtualLevelIndex;
    bool _isSuccess;
    int _score;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement::Events
