#pragma once
// The designers' balance run: the autoplay bot plays every level (or the first --levels N) a given
// number of times, each attempt from the level's start, and a table shows per level the win rate,
// the median time to win, the median coins and the stings (see BalanceTable).
//
// Each attempt runs headless in a child process of its own, over a fresh prefs file seeded with the
// progress keys (Constants::PrefsKeys) of the level before it and no coins, so nothing carries over
// between attempts: no coins, no upgrades, no started bees. Attempt k of every level uses seed
// settings.seed + k - 1, so the levels are compared over the same seeds. Attempts run side by side
// (half the cores); the results do not depend on that. The files of an attempt (prefs, analytics,
// log) sit in a temporary folder, removed at the end unless an attempt failed.
//
//   HoneyVac::AppSettings settings;
//   settings.balance = 5;           // attempts per level
//   settings.levels = 2;            // the first two levels only
//   return HoneyVac::BalanceRun(settings).Run();
#include <filesystem>
#include <string>
#include <vector>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/BalanceTable.h"

namespace HoneyVac {

class BalanceRun {
public:
    explicit BalanceRun(AppSettings settings);

    /// Plays every attempt, prints one line per attempt as it ends and the table; 0 when every attempt
    /// ended with a win or a loss of the level it was seeded for, else 1 (the failures are named).
    int Run();

private:
    struct Attempt {
        int levelIndex = 0;  ///< database index of the level
        int number = 0;      ///< 1 .. attempts
        int pid = -1;        ///< the child process playing it
        int pipe = -1;       ///< read end of the child's result pipe
        std::filesystem::path folder;
    };
    /// What a child sends back when its level ends.
    struct Result {
        LevelOutcome outcome;
        int levelCount = 0;  ///< levels in the database, so the first results tell how many there are
    };

    void Queue(int levelIndex);
    bool Start(Attempt& attempt);
    [[noreturn]] void PlayInChild(const Attempt& attempt, int resultPipe) const;
    void Finish(const Attempt& attempt, int status);
    void Fail(const Attempt& attempt, const std::string& why);

    AppSettings _settings;
    int _attempts;
    std::filesystem::path _folder;
    std::vector<Attempt> _waiting;
    std::vector<Attempt> _running;
    int _levelCount = -1;
    int _failed = 0;
    BalanceTable _table;
};

}  // namespace HoneyVac
