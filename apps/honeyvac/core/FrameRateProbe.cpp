#include "apps/honeyvac/core/FrameRateProbe.h"

#include <algorithm>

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
    _tierMedians[static_cast<std::size_t>(_tier)] = _lastMedian;
    if (_lastMedian <= SlowestMedianSeconds) {
        _settled = ++_heldWindows == WindowsToSettle;
        return _settled;
    }
    _heldWindows = 0;
    if (_tier < static_cast<int>(Tiers.size()) - 1) {
        ++_tier;
        _toSkip = SettleFrames;
        return true;
    }
    // Still too slow at the lowest: keep the highest tier that every lower one failed to beat by a
    // clear margin, so steps that bought no time (a GPU that pays per draw, not per pixel) are undone.
    int best = 0;
    for (int tier = 1; tier < static_cast<int>(Tiers.size()); ++tier)
        if (_tierMedians[static_cast<std::size_t>(tier)] <
            _tierMedians[static_cast<std::size_t>(best)] * (1.0f - LeastGain))
            best = tier;
    _tier = best;
    _settled = true;
    return true;
}

}  // namespace HoneyVac
