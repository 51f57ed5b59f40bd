// Level databases and the service locator, booted from fixture module assets:
// level counts, index lookups, the empty-database error and the registrations.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/levels/LevelName.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/PrefabLevelDatabase.h"
#include "framework/levels/SceneLevelDatabase.h"
#include "tests/framework/levels/LevelFixture.h"

namespace {

using namespace Brisklet::Tavoro::Common::LevelManagement;
using Brisklet::Tavoro::Common::Core::TavoroCommonException;
using Engine::LogLevel;

// These tests boot no loader module, so Loader() has nothing to return here.
class LevelDatabaseTest : public LevelTest::LevelFixture {};

TEST_F(LevelDatabaseTest, ADatabaseCountsItsLevelsAndRegistersAsTheActiveOne) {
    Boot({"LevelServiceLocator", "FiveLevels"});
    const PrefabLevelDatabase& database = PrefabLevelDatabase::Instance();
    EXPECT_EQ(database.LevelCount(), 5);
    EXPECT_EQ(database.GetLevelWithIndex(2)->name(), "Level2");
    // Five levels give the valid indices 0 to 4. The database throws on both sides of that range,
    // while the loader wraps: a request for level 7 becomes level 2 there, with a warning.
    EXPECT_THROW(database.GetLevelWithIndex(5), std::out_of_range);
    EXPECT_THROW(database.GetLevelWithIndex(-1), std::out_of_range);
    EXPECT_EQ(LevelServiceLocator::Instance().ActiveDatabase(), &database);
    EXPECT_EQ(log.Count(LogLevel::Information,
                        "LevelServiceLocator: Registering level database (PrefabLevelDatabase)"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelDatabaseTest, AnEmptyDatabaseLogsOneErrorAndStillRegisters) {
    Boot({"NoLevels", "LevelServiceLocator"});  // the database registers in the second pass: any order works
    // The empty list is reported but not thrown, so the boot runs to its end and the database
    // still becomes the active one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "PrefabLevelDatabase (base): Level count is 0. Did you forget to register your levels on "
        "the level database?"));
    EXPECT_EQ(LevelServiceLocator::Instance().ActiveDatabase(), &PrefabLevelDatabase::Instance());
}

TEST_F(LevelDatabaseTest, SceneDatabaseKeepsItsScenePaths) {
    Boot({"LevelServiceLocator", "SceneLevels"});
    // A scene level is an entry with a path, where a prefab level is a pointer to a named object.
    // Indices count from 0, so 1 is the second scene.
    EXPECT_EQ(SceneLevelDatabase::Instance().GetLevelWithIndex(1).path, "Scenes/Orchard");
    EXPECT_TRUE(log.Contains(LogLevel::Information,
                             "LevelServiceLocator: Registering level database (SceneLevelDatabase)"));
}

TEST_F(LevelDatabaseTest, TheLocatorWarnsOnTheSameDatabaseAndRefusesASecondOne) {
    Boot({"LevelServiceLocator", "FiveLevels"});
    LevelServiceLocator& locator = LevelServiceLocator::Instance();
    // The boot has already registered this database, so a repeated call with the same pointer only
    // warns.
    locator.RegisterActiveDatabase(&PrefabLevelDatabase::Instance());
    EXPECT_EQ(
        log.Count(
            LogLevel::Warning,
            "LevelServiceLocator: The same level database is trying to register itself again. Ignoring."),
        1);
    // Loaded as an asset but not put in the registry, so nothing bootstraps it and the call below
    // is its only registration.
    auto* scenes = assets().LoadAsset<SceneLevelDatabase>("Modules/SceneLevels");
    try {
        locator.RegisterActiveDatabase(scenes);
        // Without this, a call that throws nothing would let the test pass.
        FAIL() << "expected an exception";
    } catch (const TavoroCommonException& e) {
        EXPECT_STREQ(
            e.what(),
            "LevelServiceLocator: Multiple level databases detected! Check the module registry and make sure "
            "there is only one level database registered.");
    }
    // The refused registration leaves the first database in place.
    EXPECT_EQ(locator.ActiveDatabase(), &PrefabLevelDatabase::Instance());
}

TEST(LevelNameTest, NamesALevelByItsIndex) {
    using Brisklet::Tavoro::Common::Utility::Utils::GetLevelName;
    // The index is used as it is, with no offset, padding or clamping, so even the -1 of an
    // unloaded session has a name.
    EXPECT_EQ(GetLevelName(0), "Level_0");
    EXPECT_EQ(GetLevelName(12), "Level_12");
    EXPECT_EQ(GetLevelName(-1), "Level_-1");
}

}  // namespace
