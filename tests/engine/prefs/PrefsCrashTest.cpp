// Kills a child process with SIGKILL while it saves the store in a loop, many times, and checks
// that the file always holds one complete state: the one before the child ran or one it saved. The
// child saves and waits (Save) or hands every change to the background writer (SaveIfChanged).
// A longer soak by hand: HONEY_PREFS_KILL_ROUNDS=5000 test_engine_prefs --gtest_filter='Saves/PrefsCrash.*'.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace fs = std::filesystem;

namespace {

// By default enough kills to land in every step of a save (write, fsync, rename) many times in a few
// seconds, so every test run has it.
int Rounds() {
    const char* text = std::getenv("HONEY_PREFS_KILL_ROUNDS");
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 ? asked : 300;
}

// Every saved state has a == b == n and a payload made from n.
std::string Payload(int n) {
    return std::string(20000 + n % 97, static_cast<char>('a' + n % 26));
}

bool HasTemporary(const fs::path& folder) {
    return !PrefsTest::Named(folder, "prefs.json.tmp").empty();
}

[[noreturn]] void WriteForever(const std::string& path, bool inBackground) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::PrefsStore store(path);
    for (int n = store.GetInt("a") + 1;; ++n) {
        store.SetInt("a", n);
        store.SetString("payload", Payload(n));
        store.SetInt("b", n);
        inBackground ? store.SaveIfChanged() : static_cast<void>(store.Save());
    }
}

class PrefsCrash : public ::testing::TestWithParam<bool> {};

TEST_P(PrefsCrash, SigkillDuringSavesLeavesOldOrNewCompleteState) {
    const bool inBackground = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("honey_prefs_crash_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "prefs.json").string();
    {
        Engine::PrefsStore initial(path);
        initial.SetInt("a", 0);
        initial.SetInt("b", 0);
        initial.SetString("payload", Payload(0));
        ASSERT_TRUE(initial.Save());
    }
    std::mt19937 rng(12345);
    int last = 0, advanced = 0, midSave = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(path, inBackground);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        midSave += HasTemporary(folder);  // killed between creating the temporary file and the rename

        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0) << "round " << round;
        int n = store.GetInt("a", -1);
        EXPECT_GE(n, last) << "round " << round;
        EXPECT_EQ(store.GetInt("b", -2), n) << "round " << round;
        EXPECT_EQ(store.GetString("payload"), Payload(n)) << "round " << round;
        if (n > last) ++advanced;
        last = n;
    }
    EXPECT_TRUE(PrefsTest::Named(folder, "prefs.json.corrupt").empty());
    EXPECT_GT(advanced, 0);  // the children did get to save
    EXPECT_GT(midSave, 0);   // and some kills did land inside a save
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Saves, PrefsCrash, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& save) {
                             return save.param ? "InTheBackground" : "Waiting";
                         });

}  // namespace
