#pragma once
// The designer's view of a balance run: one row per level with its attempts, win rate, median time
// to win, median coins at the end, stings per attempt and the share of the spawned dollars that were
// collected, so a level that is too hard (or a sale that loses money) stands out.
//
//   BalanceTable table;
//   table.Add({.level = 1, .won = true, .seconds = 42.7f, .coins = 20, .stings = 0,
//              .dollarsSpawned = 12, .dollarsCollected = 12});
//   std::fputs(table.Format().c_str(), stdout);
//
//   level  attempts  win rate  median time to win  median coins  stings per attempt  dollars collected
//       1         5      100%              42.7 s            20                 0.4     60/60 (100%)
#include <map>
#include <string>
#include <vector>

#include "apps/honeyvac/core/LevelOutcome.h"

namespace HoneyVac {

class BalanceTable {
public:
    /// The header line of the table, also what a reader looks for.
    static constexpr const char* Header =
        "level  attempts  win rate  median time to win  median coins  stings per attempt  dollars collected";

    /// Counts one ended attempt under its level.
    void Add(const LevelOutcome& outcome);
    /// The header and one row per level in level order. A median is the middle value (the lower of
    /// the two middle ones for an even count); the time is over won attempts only ("-" without any),
    /// the coins over every attempt. The dollars sum every attempt's collected and spawned dollars ("-"
    /// for the share when none was spawned).
    std::string Format() const;

private:
    std::map<int, std::vector<LevelOutcome>> _levels;
};

}  // namespace HoneyVac
