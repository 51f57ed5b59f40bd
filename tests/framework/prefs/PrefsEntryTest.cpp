/*
 * Checks typed preference entries against the global preferences store, using a private file for
 * each process. An entry is bound to a key: reads and writes go through to the store, so two
 * entries with the same key see each other's changes. Absent keys read as a default, and HasValue
 * tells such a default from a stored zero or false. The last test saves and reads the file through
 * a separate store, to see what really reached the disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/prefs/PrefsEntryFloat.h"
#include "framework/prefs/PrefsEntryString.h"
#include "framework/prefs/PrefsGateway.h"

namespace fs = std::filesystem;
using namespace Brisklet::Tavoro::Common;
using Core::PrefsGateway;

namespace {

class PrefsEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per test process: CTest runs this fixture's tests side by side, and a store
        // holds its file's lock for as long as it is open.
        path = (fs::temp_directory_path() / ("honey_framework_prefs_" + std::to_string(::getpid()) + ".json"))
                   .string();
        // A file left by an earlier process with the same id would break the fresh install test,
        // so it goes before the store is pointed at the path.
        fs::remove(path);
        Engine::Preferences::SetFilePath(path);
    }
    void TearDown() override {
        // Entries are cleared as well as the file, so that values held by the store do not carry
        // over to the next test in this process.
        Engine::Preferences::DeleteAll();
        fs::remove(path);
    }
    std::string path;
};

TEST_F(PrefsEntryTest, FreshInstallReadsDefaults) {
    using LM = PrefsGateway::LevelManagement;
    EXPECT_FALSE(LM::LastSuccessfulLevelIndex.HasValue());
    EXPECT_FALSE(LM::LastSuccessfulVirtualLevelIndex.HasValue());
    EXPECT_FALSE(LM::DidCompleteAtLeastOnce.HasValue());
    // Reading an absent key gives 0, false, 0.0 or an empty string, depending on the entry's type.
    EXPECT_EQ(LM::LastSuccessfulLevelIndex.Value(), 0);
    EXPECT_FALSE(LM::DidCompleteAtLeastOnce.Value());
    EXPECT_EQ(PrefsUtils::PrefsEntryFloat("f").Value(), 0.0f);
    EXPECT_EQ(PrefsUtils::PrefsEntryString("s").Value(), "");
    // The full keys are pinned because values already saved under a key are not found again once
    // its text changes.
    EXPECT_EQ(LM::LastSuccessfulLevelIndex.Key(), "Brisklet.Tavoro.Common__LastSuccessfulLevelIndex");
    EXPECT_EQ(LM::LastSuccessfulVirtualLevelIndex.Key(),
              "Brisklet.Tavoro.Common__LastSuccessfulVirtualLevelIndex");
    EXPECT_EQ(LM::DidCompleteAtLeastOnce.Key(), "Brisklet.Tavoro.Common__DidCompleteAtLeastOnce");
}

TEST_F(PrefsEntryTest, BoolsAreStoredAsIntegers) {
    const auto& done = PrefsGateway::LevelManagement::DidCompleteAtLeastOnce;
    done.SetValue(true);
    EXPECT_EQ(Engine::Preferences::GetInt(done.Key()), 1);
    done.SetValue(false);
    EXPECT_EQ(Engine::Preferences::GetInt(done.Key()), 0);
    // Storing false writes 0 and does not remove the key, so the entry still counts as set.
    EXPECT_TRUE(done.HasValue());
    // 7 is neither of the integers SetValue writes, yet it reads as true: the test is for nonzero,
    // not for equality with 1.
    Engine::Preferences::SetInt(done.Key(), 7);
    EXPECT_TRUE(done.Value());
}

TEST_F(PrefsEntryTest, EntriesPassThroughAndDelete) {
    PrefsUtils::PrefsEntryInt a("Coin"), b("Coin");
    a.SetValue(0);
    EXPECT_TRUE(b.HasValue());  // writing 0 keeps the key present
    a.SetValue(12);
    EXPECT_EQ(b.Value(), 12);  // no caching: the second entry sees the first one's write
    b.Delete();
    EXPECT_FALSE(a.HasValue());
    EXPECT_EQ(a.Value(), 0);
    PrefsUtils::PrefsEntryString name("Name");
    name.SetValue("Honey");
    // Save must come first, because the second store below reads the file and not the values held
    // in memory.
    ASSERT_TRUE(Engine::Preferences::Save());
    EXPECT_EQ(Engine::PrefsStore(path).GetString("Name"), "Honey");
}

}  // namespace
