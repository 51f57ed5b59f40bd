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
    _stepsInWindow = 0;
    _kept = 0.0;
}

// A step of about a quarter of the team, at least one thread.
int TeamTuner::Neighbour(int direction) const {
    return std::clamp(_team + direction * std::max(1, _team / 4), 1, _most);
}

double TeamTuner::WindowMedian() const {
    std::array<double, kWindow> sorted = _window;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    return sorted[kWindow / 2];
}

void TeamTuner::Record(double seconds, int particles) {
    if (particles <= 0 || _most == 1) return;
    _window[_stepsInWindow] = seconds / particles;
    if (++_stepsInWindow < kWindow) return;
    _stepsInWindow = 0;
    const double median = WindowMedian();
    switch (_phase) {
        case Phase::Kept:
            EndKeptWindow(median);
            break;
        case Phase::Probe:
            _probe = median;
            _phase = Phase::Recheck;
            break;
        case Phase::Recheck:
            EndRecheckWindow(median);
            break;
    }
}

// The kept team's window ends: its median stands for it, and a probe may start.
void TeamTuner::EndKeptWindow(double median) {
    _kept = median;
    _untilProbe -= kWindow;
    if (_untilProbe > 0) return;
    if (Neighbour(_direction) == _team) _direction = -_direction;
    _candidate = Neighbour(_direction);
    if (_candidate != _team) _phase = Phase::Probe;
}

// The kept team ran again after the probe: the probe must beat its better window, before or after.
void TeamTuner::EndRecheckWindow(double median) {
    _phase = Phase::Kept;
    if (_probe < std::min(_kept, median) * kBetter) {
        _team = _candidate;
        _kept = _probe;
        _wait = kFirstWait;  // the next team along may be faster still
    } else {
        _kept = median;
        _wait = std::min(2 * _wait, kLongestWait);
        _direction = -_direction;
    }
    _untilProbe = _wait;
}

}  // namespace Engine::Fluid
