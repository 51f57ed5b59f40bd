#pragma once
// Moves its own transform between two stored poses, each direction with its own
// snapshot tween settings. A call during a running tween replaces it at once.
//
//   tweener->TweenToNext();                            // First -> Second
//   tweener->TweenToFirst(true, [] { Log::Info("closed"); });
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenConfig.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

class TwoWayTweener : public Engine::Behaviour {
public:
    enum class State : int { First = 0, Second = 1 };
    using Snapshot = Snapshotting::Snapshot;
    using ConfigRef = std::shared_ptr<Snapshotting::SnapshotTweenConfig>;

    /// Sets the designer values: the two poses and the config of each direction.
    void Configure(const Snapshot& first, const Snapshot& second, ConfigRef toFirst, ConfigRef toSecond);

    /// Tweens to FirstSnapshot; completeActiveTween first brings a running tween to its end values.
    void TweenToFirst(bool completeActiveTween = false, std::function<void()> callback = nullptr);
    /// Tweens to SecondSnapshot.
    void TweenToSecond(bool completeActiveTween = false, std::function<void()> callback = nullptr);
    /// Tweens to the pose other than CurrentState; throws std::out_of_range for an unknown state.
    void TweenToNext(bool completeActiveTween = false, std::function<void()> callback = nullptr);

    const Snapshot& FirstSnapshot() const { return _firstSnapshot; }
    const Snapshot& SecondSnapshot() const { return _secondSnapshot; }
    const ConfigRef& ToFirstTweenConfig() const { return _toFirstTweenConfig; }
    const ConfigRef& ToSecondTweenConfig() const { return _toSecondTweenConfig; }
    /// The pose the tweener is at or heading to.
    State CurrentState() const { return _currentState; }
    /// The last tween started (kept after it finished).
    Engine::Sequence ActiveTween() const { return _activeTween; }
    /// True from the start of a tween until it has run to its end.
    bool IsCurrentlyTweening() const { return _isCurrentlyTweening; }

    /// Describes the designer fields (FirstSnapshot, SecondSnapshot, ToFirstTweenConfig,
    /// ToSecondTweenConfig) to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void TweenTo(State state, bool completeActiveTween, std::function<void()> callback);

    Snapshot _firstSnapshot;
    Snapshot _secondSnapshot;
    ConfigRef _toFirstTweenConfig = std::make_shared<Snapshotting::SnapshotTweenConfig>();
    ConfigRef _toSecondTweenConfig = std::make_shared<Snapshotting::SnapshotTweenConfig>();
    State _currentState = State::First;
    Engine::Sequence _activeTween;
    bool _isCurrentlyTweening = false;
    uint64_t _tweenId = 0;  // counts started tweens
};

}  // namespace Brisklet::Tavoro::Common::Utility
