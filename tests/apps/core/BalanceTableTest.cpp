#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/honeyvac/core/BalanceTable.h"

namespace HoneyVac {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(BalanceTableTest, OneRowPerLevelInLevelOrderWithRatesMediansStingsAndDollars) {
    BalanceTable table;
    // Level 2 first: rows follow the level number, not the order results arrive in.
    table.Add({.level = 2, .won = false, .seconds = 20.0f, .coins = 30, .stings = 3});
    const auto sold = [](LevelOutcome outcome, int spawned, int collected) {
        outcome.dollarsSpawned = spawned;
        outcome.dollarsCollected = collected;
        return outcome;
    };
    table.Add(sold({.level = 1, .won = true, .seconds = 50.0f, .coins = 40, .stings = 1}, 10, 10));
    table.Add(sold({.level = 1, .won = true, .seconds = 30.0f, .coins = 10, .stings = 0}, 10, 9));
    table.Add({.level = 1, .won = false, .seconds = 12.5f, .coins = 70, .stings = 2});
    table.Add(sold({.level = 1, .won = true, .seconds = 40.0f, .coins = 20, .stings = 0}, 12, 12));
    table.Add({.level = 2, .won = false, .seconds = 25.0f, .coins = 50, .stings = 2});

    const std::vector<std::string> lines = Lines(table.Format());
    ASSERT_EQ(lines.size(), 3u) << table.Format();
    EXPECT_EQ(lines[0], BalanceTable::Header);
    // Level 1: 3 of 4 won; win times 30, 40, 50 -> 40; coins 10, 20, 40, 70 -> the lower middle 20;
    // 3 stings over 4 attempts; 31 of 32 dollars. The lost attempt's 12.5 s is no time to win.
    EXPECT_EQ(
        lines[1],
        "    1         4       75%              40.0 s            20                 0.8        31/32 (97%)");
    // Level 2: never won, so no time to win; nothing sold, so no share of dollars.
    EXPECT_EQ(
        lines[2],
        "    2         2        0%                   -            30                 2.5            0/0 (-)");
    // The columns line up under the header's names.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_EQ(lines[2].size(), lines[0].size());
}

TEST(BalanceTableTest, AnEmptyTableIsTheHeaderAlone) {
    EXPECT_EQ(BalanceTable().Format(), std::string(BalanceTable::Header) + "\n");
}

}  // namespace
}  // namespace HoneyVac
