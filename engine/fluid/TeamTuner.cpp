#include "engine/fluid/TeamTuner.h"

#include <algorithm>

namespace Engine::Fluid {

namespace {
constexpr int kFirstWait = 2 * TeamTuner::kWindow;
constexpr int kLongestWait = 128 * TeamTuner::kWindow;
constexpr double kBetter = 0.97;  // a probe must beat the kept team by 3% to replace it
}  // namespace

void TeamTuner::Reset(int start, int most) {
    _most = std::max(most, 1);
    _team = _candidate = std::clamp(start, 1, _most);
    _phase = Phase::Kept;
    _direction = 1;
    _wait = kFirstWait;
    _untilProbe = 0;
    _keptBest = 0.0;
    StartWindow();
}

// A step of about a quarter of the team, at least one thread.
int TeamTuner::Neighbour(int direction) const {
    return std::clamp(_team + direction * std::max(1, _team / 4), 1, _most);
}

void TeamTuner::StartWindow() {
    _stepsInWindow = 0;
    _best = 0.0;
}

void TeamTuner::Record(double seconds, int particles) {
    if (particles <= 0 || _most == 1) return;
    const double perParticle = seconds / particles;
    _best = _stepsInWindow == 0 ? perParticle : std::min(_best, perParticle);
    if (++_stepsInWindow < kWindow) return;
    switch (_phase) {
        case Phase::Kept: EndKeptWindow(); break;
        case Phase::Probe:
            _probeBest = _best;
            _phase = Phase::Recheck;
            break;
        case Phase::Recheck: EndRecheckWindow(); break;
    }
    StartWindow();
}

// The kept team's window ends: its best stands for it, and a probe may start.
void TeamTuner::EndKeptWindow() {
    _keptBest = _best;
    _untilProbe -= kWindow;
    if (_untilProbe > 0) return;
    if (Neighbour(_direction) == _team) _direction = -_direction;
    _candidate = Neighbour(_direction);
    if (_candidate != _team) _phase = Phase::Probe;
}

// The kept team ran again after the probe: the probe must beat its better window, before or after.
void TeamTuner::EndRecheckWindow() {
    _phase = Phase::Kept;
    const double kept = std::min(_keptBest, _best);
    if (_probeBest < kept * kBetter) {
        _team = _candidate;
        _keptBest = _probeBest;
        _wait = kFirstWait;  // the next team along may be faster still
    } else {
        _keptBest = _best;
        _wait = std::min(2 * _wait, kLongestWait);
        _direction = -_direction;
    }
    _untilProbe = _wait;
}

}  // namespace Engine::Fluid
