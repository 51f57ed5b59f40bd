#include "engine/fluid/TeamTuner.h"

#include <algorithm>

namespace Engine::Fluid {

namespace {
constexpr int kFirstWait = 2 * TeamTuner::kWindow;
constexpr int kLongestWait = 128 * TeamTuner::kWindow;
constexpr double kBetter = 0.97;  // a probe must beat the kept setting by 3% to replace it
}  // namespace

void TeamTuner::Reset(int start, int most) {
    _most = std::max(most, 1);
    // The long spin first, which an idle machine favours, and at once a probe of the short one,
    // which wins where other work takes the cores.
    _kept = _candidate = {std::clamp(start, 1, _most), true};
    _phase = Phase::Kept;
    _next = Change::SpinAfterSmaller;
    _wait = kFirstWait;
    _untilProbe = 0;
    _stepsInWindow = 0;
    _keptMedian = 0.0;
}

// A team a quarter larger or smaller (at least one thread), or the other spin; a single thread runs
// every loop itself, so it has no spin to change.
TeamTuner::Setting TeamTuner::Changed(Change change) const {
    Setting setting = _kept;
    switch (change) {
        case Change::LargerTeam:
        case Change::SmallerTeam: {
            const int direction = change == Change::LargerTeam ? 1 : -1;
            setting.team = std::clamp(_kept.team + direction * std::max(1, _kept.team / 4), 1, _most);
            break;
        }
        case Change::SpinAfterLarger:
        case Change::SpinAfterSmaller:
            if (_kept.team > 1) setting.longSpin = !_kept.longSpin;
            break;
    }
    return setting;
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
            _probeMedian = median;
            _phase = Phase::Recheck;
            break;
        case Phase::Recheck:
            EndRecheckWindow(median);
            break;
    }
}

// The kept setting's window ends: its median stands for it, and a probe may start with the next
// change that changes anything.
void TeamTuner::EndKeptWindow(double median) {
    _keptMedian = median;
    _untilProbe -= kWindow;
    if (_untilProbe > 0) return;
    for (int tried = 0; tried < kChanges; ++tried) {
        _candidate = Changed(_next);
        if (!(_candidate == _kept)) {
            _phase = Phase::Probe;
            return;
        }
        _next = static_cast<Change>((static_cast<int>(_next) + 1) % kChanges);
    }
}

// The kept setting ran again after the probe: the probe must beat its better window, before or
// after. A team that wins tries the next team the same way; anything else hands over to the next
// change.
void TeamTuner::EndRecheckWindow(double median) {
    _phase = Phase::Kept;
    const bool won = _probeMedian < std::min(_keptMedian, median) * kBetter;
    const bool teamChanged = _candidate.team != _kept.team;
    if (won) {
        _kept = _candidate;
        _keptMedian = _probeMedian;
        _wait = kFirstWait;
    } else {
        _keptMedian = median;
        _wait = std::min(2 * _wait, kLongestWait);
    }
    if (!won || !teamChanged) _next = static_cast<Change>((static_cast<int>(_next) + 1) % kChanges);
    _untilProbe = _wait;
}

}  // namespace Engine::Fluid
