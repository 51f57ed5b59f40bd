// The game's exit status tells whether the player's progress was kept: a preferences path that is no
// regular file stops it at once with status 2 (nothing at the path touched), and a run that could not
// save exits with status 3.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/prefs/PrefsStore.h"
#include "tests/apps/GameProcess.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace HoneyVac {
namespace {

namespace fs = std::filesystem;
using PrefsExitStatusTest = PrefsTest::FolderTest;

TEST_F(PrefsExitStatusTest, APrefsPathThatIsNoRegularFileStopsTheGameWithStatusTwo) {
    const std::pair<const char*, std::function<std::string()>> paths[] = {
        {"directory", [&] { return folder.string(); }},
        {"FIFO", [&] { return ::mkfifo(path.c_str(), 0600) == 0 ? path : ""; }},
        {"null device", [] { return std::string("/dev/null"); }},
    };
    for (const auto& [name, make] : paths) {
        SCOPED_TRACE(name);
        const std::string prefs = make();
        ASSERT_FALSE(prefs.empty());
        const auto type = fs::symlink_status(prefs).type();
        const GameProcessResult run = RunGame("--headless --frames 5 --prefs " + prefs);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("only in a regular file"), std::string::npos) << run.output;
        EXPECT_EQ(fs::symlink_status(prefs).type(), type);
        EXPECT_FALSE(fs::exists(prefs + ".corrupt-1"));
    }
}

TEST_F(PrefsExitStatusTest, ARunThatCannotSaveSaysSoAndExitsWithStatusThree) {
    const std::string saved = R"({"version": 1, "values": {"Coin": {"int": 777}}})";
    WriteFile(saved);
    const Engine::PrefsStore holder(path);  // this process holds the file's lock, as a running game would
    const GameProcessResult run = RunGame("--headless --levels 1 --prefs " + path);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("in use by another game process"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("progress of this session was not saved"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(), saved);
}

}  // namespace
}  // namespace HoneyVac
