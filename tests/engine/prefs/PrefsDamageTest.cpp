// Damaged preferences files: what parses is kept, what does not is kept aside as it was, each damaged
// file under its own bounded name, never written over when it cannot be kept aside; what the store
// does not know is written back unchanged; files beyond the size limit are not loaded; a store that
// holds no change writes nothing; nesting past the JSON limit is damage too.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using PrefsDamageTest = PrefsTest::FolderTest;

// The tests put damaged or unusual text at the store's path, open a store on it and compare what
// was loaded, what was set aside and what a later save writes. Damage to one entry costs only that
// entry, while damage to the whole file leaves the store without its values. FileWith builds the
// first case: a bad Coin between sound neighbours, so losing a neighbour would show. Opening alone
// can move the file aside, so the order of opening, saving and reopening matters throughout.
std::string FileWith(const std::string& badEntry) {
    return R"({"version": 1, "values": {"Level": {"int": 5}, "Coin": )" + badEntry +
           R"(, "Volume": {"float": 0.5}, "Name": {"string": "Bee"}}})";
}

TEST_F(PrefsDamageTest, ABadEntryIsLeftOutAndKeptAsideWhileEveryOtherEntryLoads) {
    // 4294967297 is 2^32 + 1 and would turn into a believable 1 if cut to 32 bits, so it has to be
    // rejected, not narrowed. In the last row, a known type has an extra field beside it, an entry
    // is empty, and a value is not an object at all.
    const char* badEntries[] = {
        R"({"int": "five"})",         // wrong type
        R"({"int": 4294967297})",     // wider than 32 bits
        R"({"float": 1e300})",        // beyond a float
        R"({"int": 1, "float": 2})",  // no clear type
        R"({"int": 1, "note": 2})",  R"({})", R"(777)",
    };
    for (const char* bad : badEntries) {
        SCOPED_TRACE(bad);
        // A fresh folder for each entry restarts the backup numbers, which is why corrupt-1 is
        // expected every time.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string text = FileWith(bad);
        WriteFile(text);
        Engine::CaptureLogSink capture;
        {
            Engine::PrefsStore store(path);
            EXPECT_FALSE(store.HasKey("Coin"));
            EXPECT_EQ(store.GetInt("Level"), 5);
            EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
            EXPECT_EQ(store.GetString("Name"), "Bee");
            EXPECT_EQ(store.SavingOff(), "");
            EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "'Coin'"));
            ASSERT_EQ(Backups(), std::vector<std::string>{"prefs.json.corrupt-1"});
            // The backup is the whole original text, sound entries included, not just the entry
            // that was left out.
            EXPECT_EQ(PrefsTest::ReadFile(folder / Backups()[0]), text);
            EXPECT_TRUE(store.HasUnsavedChanges());  // the next flush writes the file without the bad entry
            // The write may still be running when this returns. The store goes out of scope before
            // the file is reopened below, and that reopening relies on a finished write.
            store.SaveIfChanged();
        }
        Engine::CaptureLogSink reopened;
        Engine::PrefsStore store(path);
        EXPECT_EQ(reopened.Count(Engine::LogLevel::Warning), 0);
        EXPECT_EQ(store.GetInt("Level"), 5);
        EXPECT_EQ(Backups().size(), 1u);
    }
}

TEST_F(PrefsDamageTest, FieldsAndEntryTypesItDoesNotKnowAreWrittenBackUnchanged) {
    const Json meta = {{"exportedBy", "tool"}, {"list", {1, 2.5, "x"}}};
    // Neither field names a value type the store reads, so Hat is unknown, not damaged: no
    // warning, no backup, and no key as far as HasKey is concerned.
    const Json hat = {{"colour", "red"}, {"since", 3}};
    WriteFile(Json{{"version", 1},
                   {"meta", meta},
                   {"values", {{"Coin", {{"int", 7}}}, {"Hat", hat}, {"Cap", {{"colour", "blue"}}}}}}
                  .dump());
    {
        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
        EXPECT_TRUE(Backups().empty());
        EXPECT_FALSE(store.HasKey("Hat"));  // no value this store can read
        // A store without changes writes nothing, so without a set the comparison below would only
        // see the original file.
        store.SetInt("Level", 2);
        store.SetInt("Cap", 1);  // a set replaces whatever the key held
        ASSERT_TRUE(store.Save());
    }
    // Comparing parsed JSON leaves key order and spacing free to change in a save.
    const Json saved = Json::parse(ReadFile());
    EXPECT_EQ(saved["meta"], meta);
    EXPECT_EQ(saved["values"]["Hat"], hat);
    EXPECT_EQ(saved["values"]["Cap"], (Json{{"int", 1}}));
    EXPECT_EQ(saved["values"]["Coin"], (Json{{"int", 7}}));
    EXPECT_EQ(saved["values"]["Level"], (Json{{"int", 2}}));
}

TEST_F(PrefsDamageTest, EachDamagedFileGetsItsOwnBackupAndOnlyTheNewestAreKept) {
    // Three files more than the limit means backups 1 to 3 must go, and the first one expected
    // below is damages - Limit + 1 = 4, whatever the limit is.
    const int damages = Engine::PrefsBackups::Limit + 3;
    for (int i = 1; i <= damages; ++i) {
        WriteFile("damaged " + std::to_string(i));
        Engine::PrefsStore store(path);
    }
    std::vector<std::string> expected;
    for (int i = damages - Engine::PrefsBackups::Limit + 1; i <= damages; ++i)
        expected.push_back("prefs.json.corrupt-" + std::to_string(i));
    // Names sort as text, where corrupt-10 comes before corrupt-4, so the numeric order of the
    // loop has to be sorted to match the folder listing.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Backups(), expected);
    for (int i = damages - Engine::PrefsBackups::Limit + 1; i <= damages; ++i)
        EXPECT_EQ(PrefsTest::ReadFile(path + ".corrupt-" + std::to_string(i)),
                  "damaged " + std::to_string(i));
}

TEST_F(PrefsDamageTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "pinning the file in place with a bind mount needs root";
    // The text breaks off inside a key, so the file as a whole does not parse, although a player's
    // coins can still be read in it.
    const std::string damaged = R"({"version": 1, "values": {"Coin": {"int": 777}, "Lev)";
    WriteFile(damaged);
    // A mount point cannot be renamed.
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount";
    Engine::CaptureLogSink capture;
    {
        Engine::PrefsStore store(path);
        EXPECT_NE(store.SavingOff().find("could not be kept aside"), std::string::npos) << store.SavingOff();
        for (int i = 0; i < 5; ++i) {
            store.SetInt("Coin", 20 + i);
            EXPECT_FALSE(store.Save());
        }
    }
    ::umount2(path.c_str(), MNT_DETACH);
    // One opening and five refused saves together give a single error line.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(), damaged);
    EXPECT_TRUE(Temporaries().empty());
}

TEST_F(PrefsDamageTest, AFileBeyondTheSizeLimitIsKeptAsideUnreadAndNoSaveGrowsPastIt) {
    Json big = {{"version", 1}, {"values", {{"Coin", {{"int", 9}}}}}};
    // The string alone is as long as the limit, so the JSON around it pushes the file just past
    // it.
    big["values"]["Blob"] = {{"string", std::string(Engine::PrefsStore::MaxFileBytes, 'x')}};
    WriteFile(big.dump());
    {
        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        // Coin is a sound entry, but the file is judged by its size before its content counts.
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                     "more than the " + std::to_string(Engine::PrefsStore::MaxFileBytes)));
        ASSERT_EQ(Backups().size(), 1u);
        EXPECT_GT(fs::file_size(folder / Backups()[0]), Engine::PrefsStore::MaxFileBytes);
        store.SetInt("Coin", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string saved = ReadFile();
    Engine::PrefsStore store(path);
    // The limit is not applied when a value is set, only when the store is saved, so this call
    // goes through and the Save below fails.
    store.SetString("Blob", std::string(Engine::PrefsStore::MaxFileBytes, 'y'));
    Engine::CaptureLogSink capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "a preferences file may hold"));
    EXPECT_EQ(ReadFile(), saved);
}

TEST_F(PrefsDamageTest, AFieldNestedBeyondTheJsonLimitIsADamagedFileNotADeepRecursion) {
    const int depth = 200000;  // inside the size limit, far past what a recursive copy or dump survives
    // The brackets are balanced and the JSON is well formed, so depth is the only thing wrong. The
    // sound Coin is still not loaded, because the damage concerns the whole file.
    const std::string deep = R"({"version": 1, "values": {"Coin": {"int": 7}}, "extra": )" +
                             std::string(depth, '[') + std::string(depth, ']') + "}";
    WriteFile(deep);
    Engine::CaptureLogSink capture;
    Engine::PrefsStore store(path);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "nested deeper than"));
    ASSERT_EQ(Backups(), std::vector<std::string>{"prefs.json.corrupt-1"});
    EXPECT_EQ(PrefsTest::ReadFile(path + ".corrupt-1"), deep);
}

TEST_F(PrefsDamageTest, AStoreWithoutChangesWritesNothing) {
    {
        Engine::PrefsStore store(path);
        store.SetInt("Coin", 5);
        ASSERT_TRUE(store.Save());
    }
    auto inode = [&] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_ino) : -1L;
    };
    const long written = inode();
    Engine::PrefsStore store(path);
    // Loading a file must not count as a change, so this save succeeds without writing.
    EXPECT_TRUE(store.Save());
    store.SetInt("Coin", 5);  // the value it already holds
    EXPECT_TRUE(store.Save());
    store.SaveIfChanged();
    EXPECT_EQ(inode(), written);  // every save replaces the file, so an unchanged inode means no write
    store.SetInt("Coin", 6);
    EXPECT_TRUE(store.Save());
    // The new file is made while the old one still exists, so their inode numbers must differ.
    // This holds for one save only; after several, a freed number could come back.
    EXPECT_NE(inode(), written);
}

}  // namespace
