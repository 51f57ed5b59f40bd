// The analytics file holds whole JSON lines only: a write cut short by a full disk is cut back and
// written again, a line torn by a kill is cut off before the next append; the file is private and is
// appended through a link only to a regular file of this user.
#include "sdk/adapters/LocalAnalyticsFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>
#include <thread>

#include "SdkFixture.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelStartEvent.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace {

namespace fs = std::filesystem;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::SDK::LocalAnalyticsFile;
using Brisklet::Tavoro::Common::LevelStartEvent;

class AnalyticsFileTest : public HoneyTest::SdkFixture {};

TEST_F(AnalyticsFileTest, AWriteCutShortLeavesWholeLinesAndItsEventsAreWrittenOnceLater) {
    Start();
    const fs::path file = DataFolder() / "analytics.jsonl";
    const auto before = fs::file_size(file);
    {
        const PrefsTest::FileSizeLimit limit(before + 30);  // room for part of the next line only
        Bus::EventBus<LevelStartEvent>::Emit(nullptr, LevelStartEvent(0, 0));
        runtime->Step();
        EXPECT_EQ(fs::file_size(file), before);
        runtime->Step();  // still full: tried again, said once
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "LocalAnalyticsSdk"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "File too large"));
    runtime->Step();
    EXPECT_EQ(Progression(), (std::vector<std::string>{"start level_001"}));
}

class LocalAnalyticsFileTest : public PrefsTest::FolderTest {
protected:
    fs::path File() const { return folder / "data" / "analytics.jsonl"; }
};

TEST_F(LocalAnalyticsFileTest, ALineTornByACrashIsCutOffBeforeTheNextAppend) {
    fs::create_directories(File().parent_path());
    PrefsTest::WriteFile(File(), "{\"event\":\"a\"}\n{\"event\":\"progression\",\"progression\":\"le");
    Engine::CaptureLogSink capture;
    std::string error;
    ASSERT_TRUE(LocalAnalyticsFile(File().string()).Append("{\"event\":\"b\"}\n", error)) << error;
    EXPECT_EQ(PrefsTest::ReadFile(File()), "{\"event\":\"a\"}\n{\"event\":\"b\"}\n");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "torn line"));
}

// A kill lands inside a write of several pages often enough (about one kill in ten on a quiet machine) to
// tear its last line; the next append must cut it off.
TEST_F(LocalAnalyticsFileTest, KillsDuringAppendsNeverLeaveABrokenLineInTheFile) {
    const std::string file = File().string();
    const std::string line = R"({"event":"progression","status":"start","progression":"level_001"})";
    const std::string marker = R"({"event":"session_start"})";
    std::string batch;
    for (int i = 0; i < 200; ++i) batch += line + "\n";
    std::mt19937 rng(7);
    int torn = 0;
    // Sixty rounds, and more (up to ten times that) until one kill has torn a line: how often one
    // does depends on the machine's load.
    for (int round = 0; round < 600 && (round < 60 || torn == 0); ++round) {
        fs::remove(File());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::Log::SetConsoleEnabled(false);
            for (std::string error;;) LocalAnalyticsFile(file).Append(batch, error);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 2000)(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string killed = PrefsTest::ReadFile(File());
        torn += !killed.empty() && killed.back() != '\n';
        std::string error;
        Engine::Log::SetConsoleEnabled(false);
        ASSERT_TRUE(LocalAnalyticsFile(file).Append(marker + "\n", error)) << error;
        Engine::Log::SetConsoleEnabled(true);
        std::istringstream in(PrefsTest::ReadFile(File()));
        int lines = 0;
        for (std::string read; std::getline(in, read); ++lines)
            ASSERT_TRUE(read == line || read == marker)
                << "round " << round << " line " << lines << ": " << read;
    }
    EXPECT_GT(torn, 0);  // some kills did tear a line
}

TEST_F(LocalAnalyticsFileTest, TheFileIsPrivateAndAppendedThroughALinkOnlyToAFileOfTheUser) {
    const mode_t oldMask = ::umask(022);
    std::string error;
    ASSERT_TRUE(LocalAnalyticsFile(File().string()).Append("{}\n", error)) << error;
    ::umask(oldMask);
    EXPECT_EQ(fs::status(File().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const fs::path own = folder / "own.jsonl";
    PrefsTest::WriteFile(own, "{}\n");
    fs::remove(File());
    fs::create_symlink(own, File());
    ASSERT_TRUE(LocalAnalyticsFile(File().string()).Append("{\"a\":1}\n", error)) << error;
    EXPECT_EQ(PrefsTest::ReadFile(own), "{}\n{\"a\":1}\n");
    EXPECT_TRUE(fs::is_symlink(File()));

    const fs::path other = folder / "other.txt";
    PrefsTest::WriteFile(other, "not ours");
    const bool root = ::geteuid() == 0;
    const std::pair<fs::path, const char*> refused[] = {
        {"/dev/null", "a device"}, {folder, "a directory"}, {other, "another user"}};
    for (const auto& [target, says] : refused) {
        SCOPED_TRACE(target.string());
        if (target == other && !root) continue;
        if (target == other) {
            ASSERT_EQ(::chown(other.c_str(), PrefsTest::kOtherUser, PrefsTest::kOtherUser), 0);
        }
        fs::remove(File());
        fs::create_symlink(target, File());
        error.clear();
        EXPECT_FALSE(LocalAnalyticsFile(File().string()).Append("{\"a\":2}\n", error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    EXPECT_EQ(PrefsTest::ReadFile(other), "not ours");
}

}  // namespace
