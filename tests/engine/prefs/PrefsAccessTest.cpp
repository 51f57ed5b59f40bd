// Files the store may not write: one it cannot read, one of another user, one in a read-only folder,
// one another process holds. Each keeps its bytes, the reason is said once, and the session counts as
// not saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from a file with Coin 777 and Level 5, takes away one thing a save needs (read
// access, ownership, a writable folder, being the only process), then changes coins through a
// store. Owners and permissions are changed before the store opens, because the reason for not
// saving is normally found during opening. Afterwards the tests look at SavingOff, the captured
// error lines and the bytes or values on disk. The last test is the counterpart, where two stores
// of one process may both save.
const char* const kSaved = R"({"version": 1, "values": {"Coin": {"int": 777}, "Level": {"int": 5}}})";

class PrefsAccessTest : public PrefsTest::FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        WriteFile(kSaved);
    }
    // Hands the folder and the file to the user the test then acts as.
    void GiveToOtherUser() const {
        // Changing owners takes root. Without it the files already belong to the user running the
        // test, and the permission bits alone do the blocking.
        if (::geteuid() != 0) return;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            ASSERT_EQ(::lchown(entry.path().c_str(), PrefsTest::kOtherUser, PrefsTest::kOtherUser), 0);
        // The iterator above yields what is inside the folder but not the folder itself, so it is
        // handed over separately.
        ASSERT_EQ(::chown(folder.c_str(), PrefsTest::kOtherUser, PrefsTest::kOtherUser), 0);
    }
    // Sets coins, saves every frame, waits for the last frame's write, and counts the error lines.
    static int ErrorsOverAPlayedLevel(Engine::PrefsStore& store) {
        Engine::CaptureLogSink capture;
        // The coins run from 20 to 39, so each differs from the stored 777 and from the one
        // before, and every SaveIfChanged has a change to save.
        for (int coins = 20; coins < 40; ++coins) {
            store.SetInt("Coin", coins);
            store.SaveIfChanged();
        }
        // SaveIfChanged may leave the write to the background, so an error from the last one could
        // arrive after the count without this wait.
        store.WaitForWrites();
        return capture.Count(Engine::LogLevel::Error);
    }
};

TEST_F(PrefsAccessTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    GiveToOtherUser();
    fs::permissions(path, fs::perms::none);
    {
        // Root ignores permission bits, so perms::none only blocks reading while the test acts as
        // someone else. The scope ends before the permissions are restored below.
        PrefsTest::AsOtherUser user;
        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        EXPECT_FALSE(store.HasKey("Coin"));  // the stored values are not available
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, path + " exists but cannot be read"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Permission denied"));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "progress of this session will not be saved"));
        EXPECT_NE(store.SavingOff(), "");
        EXPECT_EQ(ErrorsOverAPlayedLevel(store), 0);  // said once, at the start
        // With just one error line in total, the path, the system's reason and the note about lost
        // progress must all stand in that same line.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    }
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(), kSaved);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(PrefsAccessTest, AFileOfAnotherUserIsReadButNotReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    // The test still runs as root, for whom the file stays writable, so the refusal has to come
    // from the store comparing owners, not from a failing system call.
    ASSERT_EQ(::chown(path.c_str(), PrefsTest::kOtherUser, PrefsTest::kOtherUser), 0);
    Engine::CaptureLogSink capture;
    {
        Engine::PrefsStore store(path);
        EXPECT_EQ(store.GetInt("Coin"), 777);
        EXPECT_NE(store.SavingOff().find("belongs to another user"), std::string::npos);
        EXPECT_EQ(ErrorsOverAPlayedLevel(store), 0);
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(), kSaved);
    // A save that replaced the file would leave one owned by root. The owner therefore shows a
    // replacement even where the bytes are equal.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, PrefsTest::kOtherUser);
}

TEST_F(PrefsAccessTest, AReadOnlyFolderIsSaidOnceAndTheSessionCountsAsNotSaved) {
    // Without a lock file the store cannot create one in the read-only folder and turns saving off
    // at opening. With one there, opening succeeds and the failure shows at the first save. Both
    // ways must give one error line.
    for (const bool lockFileLeftBefore : {false, true}) {
        SCOPED_TRACE(lockFileLeftBefore ? "lock file there: the first save fails"
                                        : "no lock file: saving is off");
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove(path + ".lock");
        if (lockFileLeftBefore) PrefsTest::WriteFile(path + ".lock", "");
        GiveToOtherUser();
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        {
            PrefsTest::AsOtherUser user;
            Engine::CaptureLogSink capture;
            Engine::Preferences::SetFilePath(path);
            EXPECT_EQ(Engine::Preferences::GetInt("Coin"), 777);
            ErrorsOverAPlayedLevel(Engine::Preferences::Store());
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
            EXPECT_FALSE(Engine::Preferences::SessionSaved());
            // Moving the shared Preferences to another path makes the old store try once more to
            // save its coins, 39 after the loop. That error is expected, so the console is muted
            // around it.
            Engine::Log::SetConsoleEnabled(false);
            Engine::Preferences::SetFilePath(
                (folder / "elsewhere.json").string());  // its last save fails too
            Engine::Log::SetConsoleEnabled(true);
        }
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(ReadFile(), kSaved);
    }
}

TEST_F(PrefsAccessTest, ASecondProcessOnTheFileRunsWithoutSavingUntilTheFirstEnds) {
    // The pipes fix the order: the child reports on ready after its first save, then keeps its
    // store open until the parent writes to finish. The second store thus always opens while the
    // first is alive.
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::PrefsStore store(path);
        store.SetInt("Coin", 778);
        const bool saved = store.Save();
        char byte = saved ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &byte, 1));
        static_cast<void>(::read(finish[0], &byte, 1));
        // This save must still work after another process tried the same file. The child then
        // leaves through _exit, which runs no destructors and no test cleanup, and its exit code
        // carries the result.
        store.SetInt("Coin", 779);
        ::_exit(store.Save() ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    {
        Engine::CaptureLogSink capture;
        Engine::PrefsStore second(path);
        EXPECT_EQ(second.GetInt("Coin"), 778);
        EXPECT_NE(second.SavingOff().find("in use by another game process"), std::string::npos);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "in use by another game process"), 1);
        second.SetInt("Coin", 1);
        EXPECT_FALSE(second.Save());
        // The second store already holds 1 in memory, so a fresh store is needed to see that the
        // file still says 778.
        EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 778);
    }
    static_cast<void>(::write(finish[1], "x", 1));
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Engine::PrefsStore after(path);
    EXPECT_EQ(after.GetInt("Coin"), 779);
    EXPECT_EQ(after.SavingOff(), "");
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) ::close(fd);
}

// Here only the success of both saves is checked, not which Coin value remains in the file.
TEST_F(PrefsAccessTest, StoresOfOneProcessShareTheFile) {
    Engine::PrefsStore first(path);
    Engine::PrefsStore second(path);
    EXPECT_EQ(second.SavingOff(), "");
    second.SetInt("Coin", 1);
    EXPECT_TRUE(second.Save());
    first.SetInt("Level", 6);
    EXPECT_TRUE(first.Save());
}

}  // namespace
