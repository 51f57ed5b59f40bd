#include "apps/honeyvac/core/FrameRateProbe.h"

#include <algorithm>
#include <utility>

#include "engine/ui/DrawQuality.h"

namespace HoneyVac {

void FrameRateProbe::Tier::Apply() const {
    Engine::DrawQuality::Set(name, renderScale, particleShare);
}

const FrameRateProbe::Tier* FrameRateProbe::Named(std::string_view name) {
    for (const Tier& tier : Tiers)
        if (name == tier.name) return &tier;
    return nullptr;
}

bool FrameRateProbe::AddFrame(float seconds) {
    if (_settled) return false;
    if (_toSkip > 0) {
        --_toSkip;
        return false;
    }
    _window[static_cast<std::size_t>(_count++)] = seconds;
    if (_count < MeasuredFrames) return false;
    _count = 0;
    auto middle = _window.begin() + MeasuredFrames / 2;
    std::nth_element(_window.begin(), middle, _window.end());
    _lastMedian = *middle;
    const bool judging = std::exchange(_judgingStep, false);
    if (_lastMedian <= SlowestMedianSeconds) {
        _settled = ++_heldWindows == WindowsToSettle;
        return _settled;
    }
    _heldWindows = 0;
    if (judging && _lastMedian > _medianBeforeStep * (1.0f - LeastGain)) {
        --_tier;  // the lower tier bought no time: it would only look worse
        _settled = true;
        return true;
    }
    if (_tier == static_cast<int>(Tiers.size()) - 1) {
        _settled = true;
        return true;
    }
    ++_tier;
    _medianBeforeStep = _lastMedian;
    _judgingStep = true;
    _toSkip = SettleFrames;
    return true;
}

}  // namespace HoneyVac
