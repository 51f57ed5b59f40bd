/*
 * Splits whole units over slots by running totals: a slot carries the difference between two
 * rounded-down totals, so rounding loses nothing within a run. Runs lie in slot order; Reshare
 * trims the last one and appends another for the rest, and the queries find the run that covers a
 * slot.
 */
#include "game/vacuum/HoneyPortions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brisklet::Game {

int HoneyPortions::ParticlesFor(int units, float share) {
    if (units <= 0) return 0;
    const auto rounded =
        static_cast<int>(std::lround(static_cast<double>(units) * std::clamp(share, 0.0f, 1.0f)));
    return std::clamp(rounded, 1, units);
}

HoneyPortions::HoneyPortions(int units, float share) : _share(share) {
    units = std::max(units, 0);
    const int particles = ParticlesFor(units, share);
    _runs.push_back({0, particles, units, particles});
}

int HoneyPortions::Run::UnitsOfFirst(int k) const {
    k = std::clamp(k, 0, kept);
    // 5 units on 3 particles give totals of 1, 3 and 5, so the slots carry 1, 2 and 2. The 64-bit
    // product avoids overflow.
    return particles > 0 ? static_cast<int>(static_cast<std::int64_t>(k) * units / particles) : 0;
}

void HoneyPortions::Reshare(int used, float share, int slotsLeft) {
    Run& last = _runs.back();
    used = std::max(used, last.firstSlot);
    last.kept = std::min(last.kept, used - last.firstSlot);
    const int rest = last.units - last.UnitsOfFirst(last.kept);
    if (last.kept == 0) _runs.pop_back();
    // For 400 units on 200 particles with 120 used, 160 units remain; a share of 0.75 asks for 120
    // particles, and 80 free slots cut that to 80.
    const int particles = std::min(ParticlesFor(rest, share), std::max(slotsLeft, 0));
    _runs.push_back({used, particles, rest, particles});
    _share = share;
}

int HoneyPortions::UnitsOf(int slot) const {
    for (auto run = _runs.rbegin(); run != _runs.rend(); ++run) {
        if (slot < run->firstSlot) continue;
        const int k = slot - run->firstSlot;
        return k < run->kept ? run->UnitsOfFirst(k + 1) - run->UnitsOfFirst(k) : 0;
    }
    return 0;
}

int HoneyPortions::UnitsFrom(int used) const {
    int units = 0;
    // UnitsOfFirst clamps its argument, so a run wholly before used adds 0 and a later one adds
    // everything it keeps.
    for (const Run& run : _runs) units += run.UnitsOfFirst(run.kept) - run.UnitsOfFirst(used - run.firstSlot);
    return units;
}

int HoneyPortions::SlotLimit() const {
    const Run& last = _runs.back();
    return last.firstSlot + last.kept;
}

}  // namespace Brisklet::Game
