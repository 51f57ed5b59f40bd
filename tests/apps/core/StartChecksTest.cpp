// The command line's paths and sizes checked before the game starts.
#include "apps/honeyvac/core/StartChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace HoneyVac {
namespace {

namespace fs = std::filesystem;

// Each test takes settings that would pass, changes one thing and hands them to
// StartChecks::Problem, which returns a message when the run must be refused and nothing when it
// may go on. Valid() points the assets path at the temporary folder, which exists, so an answer
// comes from the changed field and not from the assets. Paths are judged by that message, window
// sizes by what Problem writes back into the settings.
AppSettings Valid() {
    AppSettings settings;
    settings.assetsPath = fs::temp_directory_path().string();
    return settings;
}

TEST(StartChecks, PathsTheRunCannotUseAreRefusedWithTheFlagAndTheReason) {
    // The folder's name is fixed, so leftovers of an earlier run are removed first; the entry
    // count at the end relies on an empty start.
    const fs::path folder = fs::temp_directory_path() / "honey_start_checks";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    struct Case {
        const char* flag;
        std::string path;
        const char* reason;  // "" when the path is fine
    };
    const Case cases[] = {
        {"--assets", "/nonexistent/honey-assets", "no such folder"},
        {"--assets", (folder / "file").string(), "not a folder"},
        {"--assets", folder.string(), ""},
        {"--screenshot", "/proc/x", "can't be written"},
        {"--screenshot", "/nonexistent/dir/shot.png", "can't be written: No such file or directory"},
        {"--screenshot", folder.string(), "a folder, not a file"},
        {"--screenshot", (folder / "shot.png").string(), ""},
        {"--screenshot", (folder / "file").string(), ""},
        {"--prefs", "/proc/x/prefs.json", "can't be created in /proc"},
        {"--prefs", (folder / "file" / "prefs.json").string(), "is not a folder"},
        {"--prefs", (folder / "new" / "deeper" / "prefs.json").string(), ""},
    };
    for (const Case& c : cases) {
        AppSettings settings = Valid();
        // A std::string, so that == below compares the text and not two pointers.
        const std::string flag = c.flag;
        (flag == "--assets"       ? settings.assetsPath
         : flag == "--screenshot" ? settings.screenshotPath
                                  : settings.prefsPath) = c.path;
        const auto problem = StartChecks::Problem(settings);
        // An empty reason marks a path that must be accepted; *problem in the message is read only
        // when the expectation fails, that is, when there is a problem.
        if (*c.reason == '\0') {
            EXPECT_FALSE(problem) << c.flag << " " << c.path << ": " << *problem;
            continue;
        }
        // ASSERT leaves the test here when there is no problem, so the lines below can dereference
        // it.
        ASSERT_TRUE(problem) << c.flag << " " << c.path;
        // rfind from position 0 can match only at the start, so the message has to begin with, for
        // example, "honeyvac: --assets /nonexistent/honey-assets: ".
        EXPECT_EQ(problem->rfind("honeyvac: " + flag + " " + c.path + ": ", 0), 0u) << *problem;
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    }
    // The probes leave nothing behind and change no existing file.
    EXPECT_FALSE(fs::exists(folder / "shot.png"));
    EXPECT_FALSE(fs::exists(folder / "new"));
    std::string kept;
    std::ifstream(folder / "file") >> kept;
    EXPECT_EQ(kept, "x");
    // Only "file" may remain, so a leftover under some other name is caught too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(StartChecks, AWindowLargerThanTheLimitIsCappedSideBySide) {
    struct Case {
        int width, height, cappedWidth, cappedHeight;
    };
    for (const Case c : {Case{540, 960, 540, 960},
                         {4096, 4096, 4096, 4096},
                         {16384, 16384, 4096, 4096},
                         {300, 9000, 300, 4096}}) {
        AppSettings settings = Valid();
        settings.windowWidth = c.width;
        settings.windowHeight = c.height;
        // Too large a window is no reason to refuse the run. The call itself caps the sizes, so it
        // must come before the two comparisons; 300x9000 becomes 300x4096, each side limited alone
        // and the proportions not kept.
        EXPECT_FALSE(StartChecks::Problem(settings));
        EXPECT_EQ(settings.windowWidth, c.cappedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(settings.windowHeight, c.cappedHeight) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace HoneyVac
