/*
 * Checks the preferences store against real files: what is set must come back after a save and
 * reopen, unreadable files must be moved aside, and a failed save must lose nothing. The fixture
 * gives the store tests a fresh folder and a path in it, and they judge the store by reopening
 * that path with a second store, by the folder's contents and by the warnings and errors captured
 * from the log. The last two tests cover the static Preferences layer, whose flushes are driven by
 * the runtime's frames and its end, and whose default path comes from environment variables.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace fs = std::filesystem;

namespace {

using PrefsStoreTest = PrefsTest::FolderTest;

TEST_F(PrefsStoreTest, TypedValuesSurviveASaveAndReopen) {
    {
        Engine::PrefsStore store(path);
        EXPECT_FALSE(store.HasKey("Coin"));
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // literal.
        store.SetInt("Coin", -2147483647 - 1);
        store.SetFloat("Volume", 0.1f);
        // JSON has no number for infinity, so this value shows that the file format carries it
        // some other way.
        store.SetFloat("Odd", INFINITY);
        store.SetString("Name", "Bee \"queen\"\n\xc3\xa9");
        // Set and deleted before the save, so the key must not turn up in the reopened store.
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    Engine::PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Coin"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.1f);
    EXPECT_TRUE(std::isinf(reopened.GetFloat("Odd")));
    EXPECT_EQ(reopened.GetString("Name"), "Bee \"queen\"\n\xc3\xa9");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("Coin"));
    EXPECT_EQ(reopened.GetInt("Coin", 5), 5);
}

TEST_F(PrefsStoreTest, ReadingWithAnotherTypeGivesTheDefaultAndAWarning) {
    Engine::PrefsStore store(path);
    store.SetFloat("Speed", 2.5f);
    // The capture covers the two mismatched reads below, one as int and one as string, which makes
    // two warnings in all. A mismatched read returns the default and leaves the stored float as it
    // was.
    Engine::CaptureLogSink capture;
    EXPECT_EQ(store.GetInt("Speed", 7), 7);
    EXPECT_EQ(store.GetString("Speed"), "");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "'Speed' holds float, read as int"), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2);
    EXPECT_EQ(store.GetFloat("Speed"), 2.5f);
}

TEST_F(PrefsStoreTest, BadFilesAreKeptAsideEachUnderItsOwnNameAndTheStoreStartsEmpty) {
    const char* bad[] = {
        "{\"version\": 1, \"values\": {\"Coin\": {\"int\": 5}",  // truncated
        "\x01\x02garbage",
        "[1, 2, 3]",
        "{\"version\": 99, \"values\": {}}",
        "{\"version\": 1e300, \"values\": {}}",  // not an int version
        "{\"version\": 1, \"values\": [1]}",
        "",
    };
    std::vector<std::string> kept;
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Replaces the good file that the previous round's Save left at path, so each round opens
        // a bad file.
        WriteFile(text);
        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        EXPECT_FALSE(store.HasKey("Coin"));
        // The assertion also protects Backups().back() from an empty list. Backups are sorted by
        // name, so taking the last one as this round's relies on later backups getting names that
        // sort later.
        ASSERT_EQ(Backups().size(), kept.size() + 1);
        const std::string backup = (folder / Backups().back()).string();
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, path + " cannot be read"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "kept it as " + backup));
        // The bad file was moved, not copied, which frees path for the Save below.
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(PrefsTest::ReadFile(backup), text);
        kept.push_back(backup);
        store.SetInt("Coin", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.SavingOff(), "");
    }
    // Reads all the backups again after the last round, since a reused name would have replaced an
    // earlier one's text.
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(PrefsTest::ReadFile(kept[i]), bad[i]);  // none overwritten
}

TEST_F(PrefsStoreTest, AFailedSaveKeepsTheOldFileAndTheValues) {
    Engine::PrefsStore store(path);
    store.SetInt("Coin", 1);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadFile();
    store.SetInt("Coin", 2);
    Engine::CaptureLogSink capture;
    {
        // The limit lives in its own scope, so that its end lifts it before the save that must
        // succeed.
        const PrefsTest::FileSizeLimit limit(4);  // the temporary file cannot be written (even as root)
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, path + ".tmp"));
        EXPECT_EQ(ReadFile(), saved);
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.SaveIfChanged();  // nothing changed since the failed attempt: no retry, no second error
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    }
    // A new change makes SaveIfChanged try again. That write also carries Coin = 2, which the
    // failed save left in memory.
    store.SetString("Name", "x");
    store.SaveIfChanged();
    // SaveIfChanged may return before the file is written, so the file is read only after this
    // wait.
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 2);
}

TEST_F(PrefsStoreTest, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
    Engine::PrefsStore store(path);
    // Neither 0xff nor 0xfe can occur in UTF-8, so each becomes its own U+FFFD, the bytes ef bf
    // bd: two bad bytes give two replacements.
    store.SetString("Name", "Bee\xff\xfe!");
    store.SetInt("Key\xc3", 4);  // a cut two-byte sequence
    store.SetString("Honey", "M\xc3\xa9lange");
    ASSERT_TRUE(store.Save());
    Engine::CaptureLogSink capture;
    Engine::PrefsStore reopened(path);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(reopened.GetString("Name"), "Bee\xef\xbf\xbd\xef\xbf\xbd!");
    EXPECT_EQ(reopened.GetInt("Key\xef\xbf\xbd"), 4);
    EXPECT_EQ(reopened.GetString("Honey"), "M\xc3\xa9lange");  // valid UTF-8 is kept as it is
}

TEST_F(PrefsStoreTest, PreferencesFlushesAtTheEndOfAChangingFrameAndAtShutdown) {
    Engine::Preferences::SetFilePath(path);
    {
        Engine::Runtime runtime;
        Engine::Preferences::SetInt("Coin", 3);
        EXPECT_FALSE(fs::exists(path));
        runtime.Step();
        EXPECT_TRUE(Engine::Preferences::Store().WaitForWrites());
        EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 3);
        // With the file gone, a write by a later frame would show as the file coming back.
        fs::remove(path);
        runtime.Step();  // nothing changed: no write
        EXPECT_FALSE(fs::exists(path));
        Engine::Preferences::SetInt("Coin", 3);  // the same value: not a change
        runtime.Step();
        EXPECT_FALSE(fs::exists(path));
        // No Step follows, so this value can reach the file only through the flush when the
        // runtime ends with this scope.
        Engine::Preferences::SetFloat("Volume", 0.5f);
    }
    EXPECT_EQ(Engine::PrefsStore(path).GetFloat("Volume"), 0.5f);
    Engine::Preferences::SetFilePath((folder / "other.json").string());
}

TEST(PreferencesPath, EnvironmentChoosesTheDefaultFile) {
    setenv("HONEY_PREFS_FILE", "/tmp/x/prefs.json", 1);
    EXPECT_EQ(Engine::Preferences::DefaultFilePath(), "/tmp/x/prefs.json");
    unsetenv("HONEY_PREFS_FILE");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Engine::Preferences::DefaultFilePath(), "/data/HoneyVac/prefs.json");
    // XDG_DATA_HOME is still set here, which shows that HONEY_DATA_DIR wins over it and that
    // prefs.json then sits directly in the folder, without HoneyVac.
    setenv("HONEY_DATA_DIR", "/mine", 1);  // the data folder the analytics file and the log use too
    EXPECT_EQ(Engine::Preferences::DefaultFilePath(), "/mine/prefs.json");
    unsetenv("HONEY_DATA_DIR");
    unsetenv("XDG_DATA_HOME");
    EXPECT_NE(Engine::Preferences::DefaultFilePath().find("/.local/share/HoneyVac/prefs.json"),
              std::string::npos);
}

}  // namespace
