/*
 * Collects level outcomes and turns them into a text table. Add files each outcome under its level
 * number in an ordered map, which gives the rows their order, and Format computes every figure
 * afresh from the stored outcomes, so it can be called at any point between additions.
 */
#include "apps/honeyvac/core/BalanceTable.h"

#include <algorithm>
#include <cstdio>

namespace HoneyVac {

namespace {

// Takes a copy because it sorts. Needs at least one value: four values give index 1, five give
// index 2.
template <class T>
T LowerMedian(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

}  // namespace

void BalanceTable::Add(const LevelOutcome& outcome) {
    _levels[outcome.level].push_back(outcome);
}

std::string BalanceTable::Format() const {
    std::string text = std::string(Header) + "\n";
    for (const auto& [level, attempts] : _levels) {
        std::vector<float> winTimes;
        std::vector<int> coins;
        int stings = 0;
        int spawned = 0;
        int collected = 0;
        for (const LevelOutcome& attempt : attempts) {
            if (attempt.won) winTimes.push_back(attempt.seconds);
            coins.push_back(attempt.coins);
            stings += attempt.stings;
            spawned += attempt.dollarsSpawned;
            collected += attempt.dollarsCollected;
        }
        // At least 1, as Add creates a level together with its first outcome; so the divisions and
        // the coins' median need no check for empty.
        const double count = static_cast<double>(attempts.size());
        char time[32] = "-";
        if (!winTimes.empty()) std::snprintf(time, sizeof time, "%.1f s", LowerMedian(winTimes));
        char share[16] = "-";
        // Taken over the sums, not averaged per attempt: 45 collected of 60 spawned gives 75%.
        if (spawned > 0) std::snprintf(share, sizeof share, "%.0f%%", 100.0 * collected / spawned);
        char dollars[48];
        std::snprintf(dollars, sizeof dollars, "%d/%d (%s)", collected, spawned, share);
        char row[200];
        // The widths match the columns of Header, so a change to one needs the same change in the
        // other.
        std::snprintf(row, sizeof row, "%5d  %8zu  %7.0f%%  %18s  %12d  %18.1f  %17s\n", level,
                      attempts.size(), 100.0 * static_cast<double>(winTimes.size()) / count, time,
                      LowerMedian(coins), static_cast<double>(stings) / count, dollars);
        text += row;
    }
    return text;
}

}  // namespace HoneyVac
