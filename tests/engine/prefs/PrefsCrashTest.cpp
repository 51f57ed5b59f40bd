// Kills a child process with SIGKILL while it saves the store in a loop, many times, and checks
// that the file always holds one complete state: the one before the child ran or one it saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// Every saved state has a == b == n and a payload made from n.
std::string Payload(int n) {
    return std::string(20000 + n % 97, static_cast<char>('a' + n % 26));
}

[[noreturn]] void WriteForever(const std::string& path) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::PrefsStore store(path);
    for (int n = store.GetInt("a") + 1;; ++n) {
        store.SetInt("a", n);
        store.SetString("payload", Payload(n));
        store.SetInt("b", n);
        store.Save();
    }
}

TEST(PrefsCrash, SigkillDuringSavesLeavesOldOrNewCompleteState) {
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
    int last = 0, advanced = 0;
    for (int round = 0; round < 40; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(path);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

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
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    EXPECT_GT(advanced, 0);  // the children did get to save
    fs::remove_all(folder);
}

}  // namespace
