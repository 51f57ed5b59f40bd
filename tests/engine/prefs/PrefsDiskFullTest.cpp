// A save that runs out of space fails with an error line, leaves the previous file as it was and no
// temporary file behind, and keeps the values for a later save. Two ways to fill the disk: a 64 KiB tmpfs
// mounted over the prefs folder (needs root; skipped otherwise) and a 64 KiB file size limit (anywhere).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace fs = std::filesystem;

namespace {

enum class Filler { SmallTmpfs, FileSizeLimit };

class PrefsDiskFullTest : public ::testing::TestWithParam<Filler> {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("honey_prefs_full_" + std::to_string(static_cast<int>(GetParam())) +
                                         "_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
        if (GetParam() == Filler::SmallTmpfs) {
            if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
            if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
                GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
            mounted = true;
        }
    }
    void TearDown() override {
        if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
        fs::remove_all(folder);
    }
    std::string ReadFile() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    std::string path;
    bool mounted = false;
};

TEST_P(PrefsDiskFullTest, ASaveOnAFullDiskKeepsTheOldFileAndLogsAnError) {
    Engine::PrefsStore store(path);
    store.SetInt("Coin", 1);
    store.SetString("Name", "small");
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadFile();
    const std::string temporary = path + ".tmp";

    store.SetString("Payload", std::string(200 * 1024, 'x'));  // three times the tmpfs or the limit
    Engine::CaptureLogSink capture;
    {
        std::optional<PrefsTest::FileSizeLimit> limit;
        if (GetParam() == Filler::FileSizeLimit) limit.emplace(64 * 1024);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot write " + temporary));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 std::strerror(GetParam() == Filler::SmallTmpfs ? ENOSPC : EFBIG)));
    EXPECT_EQ(ReadFile(), saved);
    EXPECT_TRUE(PrefsTest::Named(folder, "prefs.json.tmp").empty());
    {
        Engine::CaptureLogSink reopenCapture;
        Engine::PrefsStore reopened(path);
        EXPECT_EQ(reopenCapture.Count(Engine::LogLevel::Warning), 0);
        EXPECT_EQ(reopened.GetInt("Coin"), 1);
        EXPECT_FALSE(reopened.HasKey("Payload"));
    }

    EXPECT_TRUE(store.HasUnsavedChanges());  // the values wait for the next save
    store.DeleteKey("Payload");
    store.SetInt("Coin", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 2);
}

INSTANTIATE_TEST_SUITE_P(Fillers, PrefsDiskFullTest,
                         ::testing::Values(Filler::SmallTmpfs, Filler::FileSizeLimit), [](const auto& param) {
                             return param.param == Filler::SmallTmpfs ? "SmallTmpfs" : "FileSizeLimit";
                         });

}  // namespace
