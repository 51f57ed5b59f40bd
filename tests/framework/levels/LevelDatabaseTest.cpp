// Level databases and the service locator, booted from fixture module assets:
// level counts, index lookups, the empty-database error and the registrations.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/levels/LevelName.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/levels/PrefabLevelDatabase.h"
#include "framework/levels/SceneLevelDatabase.h"
#include "framework/modules/ModuleRegistry.h"
#include "tests/framework/levels/LevelMarker.h"

namespace {

using namespace Brisklet::Tavoro::Common::LevelManagement;
using Brisklet::Tavoro::Common::Core::TavoroCommonException;
using Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry;
using Engine::LogLevel;

class LevelDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        ModuleRegistry::RegisterType(types);
        Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::RegisterType(types);
        types.Configuration<LevelServiceLocator>(LevelServiceLocator::TypeName);
        PrefabLevelDatabase::RegisterType(types);
        SceneLevelDatabase::RegisterType(types);
        LevelTest::LevelMarker::RegisterType(types);
        ASSERT_TRUE(assets().Open(std::string(HONEY_SOURCE_DIR) + "/tests/framework/levels/fixtures"));
    }
    void TearDown() override { assets().Close(); }
    static Engine::AssetDatabase& assets() { return Engine::AssetDatabase::Global(); }

    /// Bootstraps a registry of the fixture modules at these asset paths below Modules/.
    void Boot(const std::vector<std::string>& modules) {
        for (const std::string& name : modules) {
            auto* module =
                assets().LoadAsset<Brisklet::Tavoro::Common::ModuleManagement::Module>("Modules/" + name);
            ASSERT_NE(module, nullptr) << name;
            registry->modules.push_back(module);
        }
        registry->Bootstrap();
    }

    Engine::Runtime runtime;
    Engine::CaptureLogSink log;
    std::unique_ptr<ModuleRegistry> registry = Engine::ScriptableObject::Create<ModuleRegistry>();
};

TEST_F(LevelDatabaseTest, ADatabaseCountsItsLevelsAndRegistersAsTheActiveOne) {
    Boot({"LevelServiceLocator", "FiveLevels"});
    const PrefabLevelDatabase& database = PrefabLevelDatabase::Instance();
    EXPECT_EQ(database.LevelCount(), 5);
    EXPECT_EQ(database.GetLevelWithIndex(2)->name(), "Level2");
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
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "PrefabLevelDatabase (base): Level count is 0. Did you forget to register your levels on "
        "the level database?"));
    EXPECT_EQ(LevelServiceLocator::Instance().ActiveDatabase(), &PrefabLevelDatabase::Instance());
}

TEST_F(LevelDatabaseTest, SceneDatabaseKeepsItsScenePaths) {
    Boot({"LevelServiceLocator", "SceneLevels"});
    EXPECT_EQ(SceneLevelDatabase::Instance().GetLevelWithIndex(1).path, "Scenes/Orchard");
    EXPECT_TRUE(log.Contains(LogLevel::Information,
                             "LevelServiceLocator: Registering level database (SceneLevelDatabase)"));
}

TEST_F(LevelDatabaseTest, TheLocatorWarnsOnTheSameDatabaseAndRefusesASecondOne) {
    Boot({"LevelServiceLocator", "FiveLevels"});
    LevelServiceLocator& locator = LevelServiceLocator::Instance();
    locator.RegisterActiveDatabase(&PrefabLevelDatabase::Instance());
    EXPECT_EQ(
        log.Count(
            LogLevel::Warning,
            "LevelServiceLocator: The same level database is trying to register itself again. Ignoring."),
        1);
    auto* scenes = assets().LoadAsset<SceneLevelDatabase>("Modules/SceneLevels");
    try {
        locator.RegisterActiveDatabase(scenes);
        FAIL() << "expected an exception";
    } catch (const TavoroCommonException& e) {
        EXPECT_STREQ(
            e.what(),
            "LevelServiceLocator: Multiple level databases detected! Check the module registry and make sure "
            "there is only one level database registered.");
    }
    EXPECT_EQ(locator.ActiveDatabase(), &PrefabLevelDatabase::Instance());
}

TEST(LevelNameTest, NamesALevelByItsIndex) {
    using Brisklet::Tavoro::Common::Utility::Utils::GetLevelName;
    EXPECT_EQ(GetLevelName(0), "Level_0");
    EXPECT_EQ(GetLevelName(12), "Level_12");
    EXPECT_EQ(GetLevelName(-1), "Level_-1");
}

}  // namespace
