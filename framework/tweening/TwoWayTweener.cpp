/*
 * Plays one sequence at a time towards either stored pose. The public calls only pick a direction;
 * TweenTo does the work: it marks the new state, stops the old sequence, builds the next one and
 * starts it. A running counter ties each sequence's end actions to the call that made it, so a
 * replaced sequence can't touch newer state.
 */
#include "framework/tweening/TwoWayTweener.h"

#include <stdexcept>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "framework/tweening/SnapshotTweenBuilder.h"
#include "framework/tweening/SnapshotTweenConfigField.h"

namespace Brisklet::Tavoro::Common::Utility {

void TwoWayTweener::Configure(const Snapshot& first, const Snapshot& second, ConfigRef toFirst,
                              ConfigRef toSecond) {
    _firstSnapshot = first;
    _secondSnapshot = second;
    _toFirstTweenConfig = std::move(toFirst);
    _toSecondTweenConfig = std::move(toSecond);
}

void TwoWayTweener::TweenToFirst(bool completeActiveTween, std::function<void()> callback) {
    TweenTo(State::First, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenToSecond(bool completeActiveTween, std::function<void()> callback) {
    TweenTo(State::Second, completeActiveTween, std::move(callback));
}

void TwoWayTweener::TweenToNext(bool completeActiveTween, std::function<void()> callback) {
    // The state starts as First, so the first call on a new tweener heads to Second, wherever the
    // transform stands.
    switch (_currentState) {
        case State::Second:
            return TweenToFirst(completeActiveTween, std::move(callback));
        case State::First:
            return TweenToSecond(completeActiveTween, std::move(callback));
    }
    throw std::out_of_range("CurrentState is out of range with a value of " +
                            std::to_string(static_cast<int>(_currentState)));
}

void TwoWayTweener::TweenTo(State state, bool completeActiveTween, std::function<void()> callback) {
    Engine::Sequence previous = _activeTween;
    _isCurrentlyTweening = true;
    // Set at the start rather than the end, so TweenToNext during a run to Second turns back to
    // First.
    _currentState = state;
    const uint64_t id = ++_tweenId;  // the stopped tween's actions see a newer id and do nothing
    if (previous.IsActive()) previous.Kill(completeActiveTween);
    const bool toFirst = state == State::First;
    Snapshotting::SnapshotTweenBuilder builder(transform(), toFirst ? _firstSnapshot : _secondSnapshot,
                                               toFirst ? _toFirstTweenConfig : _toSecondTweenConfig);
    Engine::Sequence sequence = builder.Build();
    Engine::Ref<TwoWayTweener> self(this);
    // Appended behind the built steps, so the flag drops only when they are done. The Ref is
    // looked up again at that point because the tweener may be gone by then.
    sequence.AppendCallback([self, id] {
        TwoWayTweener* tweener = self.get();
        if (tweener && tweener->_tweenId == id) tweener->_isCurrentlyTweening = false;
    });
    // Comes after the flag reset, so the callback already reads IsCurrentlyTweening as false, and
    // a tween it starts keeps its own true flag.
    if (callback) {
        sequence.AppendCallback([self, id, callback = std::move(callback)] {
            TwoWayTweener* tweener = self.get();
            if (tweener && tweener->_tweenId == id) callback();
        });
    }
    sequence.Play();
    _activeTween = sequence;
}

void TwoWayTweener::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TwoWayTweener>("TwoWayTweener")
        .Inherit<Engine::Behaviour>()
        .Field("FirstSnapshot", &TwoWayTweener::_firstSnapshot)
        .Field("SecondSnapshot", &TwoWayTweener::_secondSnapshot)
        .Field("ToFirstTweenConfig", &TwoWayTweener::_toFirstTweenConfig)
        .Field("ToSecondTweenConfig", &TwoWayTweener::_toSecondTweenConfig);
}

}  // namespace Brisklet::Tavoro::Common::Utility
