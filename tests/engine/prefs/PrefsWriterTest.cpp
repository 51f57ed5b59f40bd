/*
 * Checks the background writing of the preferences file, first on the writer alone and then
 * through the store. The writer tests swap the file for a recording function that blocks in its
 * first write, so the test decides what is queued while a write is under way. The store tests use
 * real files and cover many quick saves, a save on top of a background write, a forked child and
 * two stores on one path.
 */
#include "engine/prefs/PrefsWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace {

using PrefsWriterTest = PrefsTest::FolderTest;

// A file writer that records what it writes and holds the first write until released, so that the
// texts handed meanwhile are known to arrive while a write is in progress.
struct HeldWriter {
    std::promise<void> started, release;
    // Taken from release, so it must be declared after it: members are initialised in the order of
    // their declaration.
    std::shared_future<void> released = release.get_future().share();
    // Filled by the function during a write and read by the tests only after Wait or the writer's
    // end, so it needs no lock.
    std::vector<std::string> texts;
    bool fail = false;

    // The function keeps a pointer to this object, which must therefore outlive the writer. The
    // tests declare it first, so it is destroyed last.
    Engine::PrefsWriter::WriteFunction Function() {
        return [this](const std::string&, std::string_view text, std::string& error) {
            texts.emplace_back(text);
            // Only the first write signals and waits. A second set_value on the same promise would
            // throw.
            if (texts.size() == 1) {
                started.set_value();
                released.wait();
            }
            if (fail) error = "no room";
            return !fail;
        };
    }
};

TEST_F(PrefsWriterTest, TextsHandedDuringAWriteCoalesceIntoOneMoreWriteOfTheNewest) {
    HeldWriter file;
    Engine::PrefsWriter writer(path, file.Function());
    writer.Queue("v1", 1);
    // Makes sure that v1 is already being written. Without this wait v2 could take its place in
    // the queue and v1 would not be recorded.
    file.started.get_future().wait();
    // Each text replaces the one waiting before it, so 49 calls leave just v50 and the whole test
    // makes two writes.
    for (int version = 2; version <= 50; ++version) writer.Queue("v" + std::to_string(version), version);
    file.release.set_value();
    writer.Wait();
    EXPECT_EQ(file.texts, (std::vector<std::string>{"v1", "v50"}));
    EXPECT_EQ(writer.WriteCount(), 2);
    EXPECT_EQ(writer.Finished().written, 50u);
}

TEST_F(PrefsWriterTest, AFailedWriteNamesItsVersionUntilAWriteSucceeds) {
    HeldWriter file;
    file.fail = true;
    Engine::PrefsWriter writer(path, file.Function());
    writer.Queue("v1", 1);
    file.started.get_future().wait();
    // Must come before Wait, which would otherwise wait for a write that is itself held.
    file.release.set_value();
    writer.Wait();
    EXPECT_EQ(writer.Finished().written, 0u);
    EXPECT_EQ(writer.Finished().failed, 1u);
    EXPECT_EQ(writer.Finished().error, "no room");
    file.fail = false;
    writer.Queue("v2", 2);
    writer.Wait();
    EXPECT_EQ(writer.Finished().written, 2u);
    // The success clears the failed version, so 0 here means that no failure is outstanding.
    EXPECT_EQ(writer.Finished().failed, 0u);
}

TEST_F(PrefsWriterTest, TheWritersEndWritesTheTextStillWaiting) {
    HeldWriter file;
    {
        Engine::PrefsWriter writer(path, file.Function());
        writer.Queue("v1", 1);
        file.started.get_future().wait();
        // Queued while v1 is held, so v2 is still waiting when the release lets the writer's
        // destructor run.
        writer.Queue("v2", 2);
        file.release.set_value();
    }
    EXPECT_EQ(file.texts, (std::vector<std::string>{"v1", "v2"}));
}

TEST_F(PrefsWriterTest, AStoreSavingEveryFrameWritesTheFileOnceInAWhileAndItsLastValuesAtItsEnd) {
    {
        Engine::PrefsStore store(path);
        for (int coins = 1; coins <= 300; ++coins) {
            store.SetInt("Coin", coins);
            store.SetString("Log", std::string(2000, static_cast<char>('a' + coins % 26)));
            store.SaveIfChanged();  // returns before the disk has the values
        }
    }
    Engine::CaptureLogSink capture;
    Engine::PrefsStore reopened(path);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(reopened.GetInt("Coin"), 300);
    // 300 % 26 is 14, so the last text is 2000 times 'o'. Another letter would mean that an older
    // save was the last on disk.
    EXPECT_EQ(reopened.GetString("Log"), std::string(2000, static_cast<char>('a' + 300 % 26)));
    EXPECT_TRUE(Temporaries().empty());
}

TEST_F(PrefsWriterTest, SaveWaitsForTheBackgroundWriteAndHasNothingUnsavedAfter) {
    Engine::PrefsStore store(path);
    store.SetInt("Coin", 1);
    store.SaveIfChanged();
    // Changed after the first save was handed over, so that write can only carry 1 and the store
    // has unsaved changes again.
    store.SetInt("Coin", 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 2);
}

TEST_F(PrefsWriterTest, AForkedChildSavesThroughTheStoreItInheritedWithAThreadOfItsOwn) {
    Engine::PrefsStore store(path);
    store.SetInt("Coin", 1);
    ASSERT_TRUE(store.Save());  // the parent's writer thread lives on, idle
    // fork copies only the calling thread, so the child has the store's memory but no running
    // writer thread. The child leaves with _exit, which skips destructors and the rest of the test
    // run.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        store.SetInt("Coin", 2);
        ::_exit(store.Save() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 2);
}

TEST_F(PrefsWriterTest, ASecondStoreOfTheProcessLeavesTheTemporaryFilesOfTheFirstAlone) {
    Engine::PrefsStore first(path);
    // Stands for a save of the first store in progress. Opening a second store must not clear it
    // away as a leftover.
    PrefsTest::WriteFile(path + ".tmp-AbCdEf", "a write under way");
    {
        Engine::PrefsStore second(path);
        EXPECT_EQ(Temporaries(), std::vector<std::string>{"prefs.json.tmp-AbCdEf"});
    }
    first.SetInt("Coin", 1);
    EXPECT_TRUE(first.Save());
}

}  // namespace
