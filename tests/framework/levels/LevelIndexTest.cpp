// Which level the loader picks and how it counts: the first level of a session
// from stored progress, wrap-around, out-of-range indices, reloads, the virtual
// index and its recovery, random order and an empty database.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/prefs/PrefsGateway.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

using Brisklet::Tavoro::Common::LevelManagement::ILevelLoader;
using Engine::LogLevel;
using Progress = Brisklet::Tavoro::Common::Core::PrefsGateway::LevelManagement;

// The database has five levels, so valid indices are 0 to 4 and wrap-around is modulo 5.
const std::vector<std::string> LinearFive = {"LevelServiceLocator", "PrefabLoaderLinear", "FiveLevels"};

class LevelIndexTest : public LevelTest::LevelFixture {
protected:
    /// The LoadStarted lines recorded so far.
    std::vector<std::string> Starts() const {
        // Each LoadStarted line already holds the indices before and after the load and the reload
        // mark, so the counting tests can leave out the completed lines.
        std::vector<std::string> starts;
        for (const std::string& line : events.lines)
            if (line.starts_with("LoadStarted")) starts.push_back(line);
        return starts;
    }
};

struct IndexCase {
    const char* name;
    // When unset the key is not written at all, which differs from 0, a stored win of the first
    // level.
    std::optional<int> storedLastSuccessfulLevelIndex;
    std::function<void(ILevelLoader&)> request;
    int expectedIndex;
    const char* expectedWarning;  // "" for none
};

class LevelIndexCaseTest : public LevelIndexTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(LevelIndexCaseTest, LoadsTheExpectedIndex) {
    const IndexCase& c = GetParam();
    // Progress is written before the boot, as if an earlier session had left it.
    if (c.storedLastSuccessfulLevelIndex)
        Progress::LastSuccessfulLevelIndex.SetValue(*c.storedLastSuccessfulLevelIndex);
    Boot(LinearFive);
    c.request(Loader());
    StepUntilLoaded();
    EXPECT_EQ(Loader().CurrentLevelIndex(), c.expectedIndex);
    // Looks at the first character only, so an empty text selects the branch that allows no
    // warning at all.
    if (*c.expectedWarning) {
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.expectedWarning));
    } else {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

// A session starts one past the stored win, modulo 5: 2 gives 3, 4 gives 0, and 7 gives 8 mod 5 =
// 3. For 2147483647 the result is also 3 (remainder 2, plus 1), which a plain int addition before
// the modulo would overflow. These wraps are silent, while a direct request for 7 gives 2 with a
// warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelIndexCaseTest,
    ::testing::Values(
        IndexCase{"FreshInstall", std::nullopt, [](ILevelLoader& l) { l.LoadFirstLevel(); }, 0, ""},
        IndexCase{"AfterStoredWin", 2, [](ILevelLoader& l) { l.LoadFirstLevel(); }, 3, ""},
        IndexCase{"AfterStoredWinOfTheLastLevel", 4, [](ILevelLoader& l) { l.LoadFirstLevel(); }, 0, ""},
        IndexCase{"StoredIndexBeyondTheDatabase", 7, [](ILevelLoader& l) { l.LoadFirstLevel(); }, 3, ""},
        IndexCase{"StoredIndexAtIntMax", 2147483647, [](ILevelLoader& l) { l.LoadFirstLevel(); }, 3, ""},
        IndexCase{"NextAfterTheLastLevel", std::nullopt,
                  [](ILevelLoader& l) {
                      l.LoadLevelWithIndex(4);
                      // No frame is stepped in between: a prefab load ends inside the request, so
                      // the next one is accepted straight away. Going on from 4 wraps to 0 without
                      // the warning that an index too high gets.
                      l.LoadNextLevel();
                  },
                  0, ""},
        IndexCase{"TooHigh", std::nullopt, [](ILevelLoader& l) { l.LoadLevelWithIndex(7); }, 2,
                  "PrefabLevelLoader (base): Level index too high. Given: 7 LevelCount: 5. Applying modulo "
                  "operator."},
        IndexCase{"Negative", std::nullopt, [](ILevelLoader& l) { l.LoadLevelWithIndex(-3); }, 0,
                  "PrefabLevelLoader (base): Level index negative. Given: -3. Assuming 0."}),
    [](const ::testing::TestParamInfo<IndexCase>& param) { return std::string(param.param.name); });

// The index -1 stands for no level loaded yet, so there is nothing to unload and the skip is
// logged as information, not as a warning or an error.
TEST_F(LevelIndexTest, FreshInstallStartsAtMinusOneAndSkipsTheUnload) {
    Boot(LinearFive);
    EXPECT_EQ(Loader().CurrentLevelIndex(), -1);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), -1);
    EXPECT_FALSE(Loader().HasFirstLevelOfTheSessionLoaded());
    Loader().LoadFirstLevel();
    StepUntilLoaded();
    EXPECT_TRUE(Loader().HasFirstLevelOfTheSessionLoaded());
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"LoadStarted -1->0 v-1->0", "LoadCompleted -1->0 v-1->0 Level_0"}));
    EXPECT_TRUE(log.Contains(LogLevel::Information,
                             "PrefabLevelLoader (base): Skipping unload because previousLevelIndex is -1."));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

struct RecoveryCase {
    const char* loaderModule;
    std::optional<int> storedVirtualIndex;
    const char* expectedLine;
    const char* expectedFirstStart;
};

class VirtualIndexRecoveryTest : public LevelIndexTest, public ::testing::WithParamInterface<RecoveryCase> {};

// The recovery line is checked before any load is requested, because recovery happens during the
// boot. Only the virtual index is stored here, so the real index starts at 0 in each case.
TEST_P(VirtualIndexRecoveryTest, StartsTheSessionFromTheRecoveredIndex) {
    const RecoveryCase& c = GetParam();
    if (c.storedVirtualIndex) Progress::LastSuccessfulVirtualLevelIndex.SetValue(*c.storedVirtualIndex);
    Boot({"LevelServiceLocator", c.loaderModule, "FiveLevels"});
    EXPECT_EQ(log.Count(LogLevel::Information, c.expectedLine), 1);
    Loader().LoadFirstLevel();
    StepUntilLoaded();
    EXPECT_EQ(Starts(), std::vector<std::string>{c.expectedFirstStart});
}

// A persistent 9 continues with 10, and a missing value starts from -1. The largest int stays
// where it is instead of overflowing, and the volatile loader ignores the stored 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualIndexRecoveryTest,
    ::testing::Values(
        RecoveryCase{
            "PrefabLoaderLinear", 9,
            "PrefabLevelLoader (base): Recovering virtual level index because "
            "VirtualLevelIndexPersistence is Persistent and found LastSuccessfulVirtualLevelIndex of 9.",
            "LoadStarted -1->0 v9->10"},
        RecoveryCase{
            "PrefabLoaderLinear", std::nullopt,
            "PrefabLevelLoader (base): Skipping virtual level index recovery because "
            "VirtualLevelIndexPersistence is Persistent, but LastSuccessfulVirtualLevelIndex does not "
            "have a value.",
            "LoadStarted -1->0 v-1->0"},
        RecoveryCase{"PrefabLoaderLinear", 2147483647,
                     "PrefabLevelLoader (base): Recovering virtual level index because "
                     "VirtualLevelIndexPersistence is Persistent and found LastSuccessfulVirtualLevelIndex "
                     "of 2147483647.",
                     "LoadStarted -1->0 v2147483647->2147483647"},
        RecoveryCase{"PrefabLoaderVolatile", 9,
                     "PrefabLevelLoader (base): Skipping virtual level index recovery because "
                     "VirtualLevelIndexPersistence is Volatile.",
                     "LoadStarted -1->0 v-1->0"}));

// Five loads leave the virtual index at 1: the two plain loads take it from -1 to 0 and from 0 to
// 1, and the three reloads leave it alone.
TEST_F(LevelIndexTest, AReloadKeepsTheVirtualIndexAndAnyOtherLoadAddsOne) {
    Boot(LinearFive);
    Loader().ReloadCurrentLevel();  // before any load: index -1, taken as 0, still a reload
    runtime->Step();
    Loader().LoadLevelWithIndex(1);
    runtime->Step();
    Loader().LoadLevelWithIndex(1);  // the same index with isReload unset: a reload
    runtime->Step();
    // An explicit false overrides the detection by equal index, so the same level counts as a new
    // load and the virtual index goes from 0 to 1.
    Loader().LoadLevelWithIndex(1, false);
    runtime->Step();
    Loader().ReloadCurrentLevel();
    runtime->Step();
    EXPECT_EQ(Starts(),
              (std::vector<std::string>{"LoadStarted -1->0 v-1->-1 reload", "LoadStarted 0->1 v-1->0",
                                        "LoadStarted 1->1 v0->0 reload", "LoadStarted 1->1 v0->1",
                                        "LoadStarted 1->1 v1->1 reload"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "PrefabLevelLoader (base): Level index negative. Given: -1. Assuming 0."));
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1);
}

// The loader is in random mode here because the completion flag is stored as true before the boot;
// the next test shows the same loader module running linearly without it.
TEST_F(LevelIndexTest, RandomModeNeverRepeatsTheCurrentLevelAndStillCounts) {
    Progress::DidCompleteAtLeastOnce.SetValue(true);
    Progress::LastSuccessfulLevelIndex.SetValue(4);
    Boot({"LevelServiceLocator", "PrefabLoaderRandomized", "FiveLevels"});
    ASSERT_TRUE(Loader().IsInRandomLevelMode());
    Loader().LoadFirstLevel();
    std::set<int> seen;
    for (int load = 0; load < 40; ++load) {
        const int before = Loader().CurrentLevelIndex();
        Loader().LoadNextLevel();
        runtime->Step();
        const int after = Loader().CurrentLevelIndex();
        // The current level is left out of the draw, so two loads in a row must differ.
        ASSERT_NE(after, before);
        ASSERT_GE(after, 0);
        ASSERT_LT(after, 5);
        seen.insert(after);
    }
    // With uniform draws among the other four levels, the chance of missing a given level in 40
    // draws is near (3/4)^40, about 1 in 100,000.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 40);  // the first load made 0, each next one added 1
}

// An unset flag and a stored false must behave alike. With 2 stored as the last win, the linear
// order gives 3 and then 4, while the virtual index starts at -1 because none was stored.
TEST_F(LevelIndexTest, RandomizedWithoutACompletedRoundIsLinear) {
    for (const std::optional<bool> didComplete : {std::optional<bool>{}, std::optional<bool>{false}}) {
        SCOPED_TRACE(didComplete ? "DidCompleteAtLeastOnce false" : "DidCompleteAtLeastOnce unset");
        // Clears what the previous pass stored, so that the unset and false cases do not mix.
        Engine::Preferences::DeleteAll();
        if (didComplete) Progress::DidCompleteAtLeastOnce.SetValue(*didComplete);
        Progress::LastSuccessfulLevelIndex.SetValue(2);
        Boot({"LevelServiceLocator", "PrefabLoaderRandomized", "FiveLevels"});
        EXPECT_FALSE(Loader().IsInRandomLevelMode());
        Loader().LoadFirstLevel();
        Loader().LoadNextLevel();
        EXPECT_EQ(Starts(), (std::vector<std::string>{"LoadStarted -1->3 v-1->0", "LoadStarted 3->4 v0->1"}));
        // Gives the next pass a new registry and runtime; the recorded lines outlive the restart
        // and are cleared separately.
        Restart();
        events.lines.clear();
    }
}

// Leaving out the current level leaves nothing to draw from, so level 0 is taken again. It still
// counts as a new load: no line has the reload mark, and the virtual index goes from 0 to 1 to 2.
// The second LoadFirstLevel warns but loads all the same.
TEST_F(LevelIndexTest, RandomModeWithOneLevelLoadsItAgainAsANewLevel) {
    Progress::DidCompleteAtLeastOnce.SetValue(true);
    Boot({"LevelServiceLocator", "PrefabLoaderRandomized", "OneLevel"});
    Loader().LoadFirstLevel();
    runtime->Step();
    Loader().LoadNextLevel();
    runtime->Step();
    Loader().LoadFirstLevel();  // a random draw with nothing admissible ends, with the only level
    runtime->Step();
    EXPECT_EQ(Starts(), (std::vector<std::string>{"LoadStarted -1->0 v-1->0", "LoadStarted 0->0 v0->1",
                                                  "LoadStarted 0->0 v1->2"}));
    EXPECT_EQ(
        log.Count(LogLevel::Warning,
                  "PrefabLevelLoader (base): LoadFirstLevel is called, but first level has already loaded. "
                  "Continuing anyway."),
        1);
}

TEST_F(LevelIndexTest, AnEmptyDatabaseRefusesEveryLoad) {
    // Set once for both passes, since Restart reopens the same prefs file. The randomized loader
    // therefore has to cope with a draw from zero levels.
    Progress::DidCompleteAtLeastOnce.SetValue(true);
    for (const char* loaderModule : {"PrefabLoaderLinear", "PrefabLoaderRandomized"}) {
        SCOPED_TRACE(loaderModule);
        Boot({"LevelServiceLocator", loaderModule, "NoLevels"});
        Loader().LoadFirstLevel();
        Loader().LoadNextLevel();
        Loader().ReloadCurrentLevel();
        Loader().LoadLevelWithIndex(3);
        runtime->Step();
        EXPECT_TRUE(events.lines.empty());
        EXPECT_EQ(Loader().CurrentLevelIndex(), -1);
        // The flag turns true although no level was loaded, so with an empty database it does not
        // prove that a level exists.
        EXPECT_TRUE(Loader().HasFirstLevelOfTheSessionLoaded());
        // The error for -1 names the index as requested by the reload, before any correction to 0.
        for (const int index : {0, -1, 3})
            EXPECT_TRUE(log.Contains(LogLevel::Error,
                                     "PrefabLevelLoader (base): Level count is 0, cannot load level " +
                                         std::to_string(index) + "! Ignoring load request."));
        // Three indices are looked up for four requests, so only this count shows that each
        // request was refused with its own error.
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot load level"), 4);
        Restart();
        // The captured log outlives the restart; without this the second pass would count eight
        // errors instead of four.
        log.Clear();
    }
}

}  // namespace
