#pragma once
// Helpers of the preferences store tests: a fresh folder per test, whole-file reads and writes, the
// store's side files by name, a file size limit that makes writes fail, and running as another user.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace PrefsTest {

namespace fs = std::filesystem;

/// The user that "another user" cases run as (nobody).
constexpr uid_t kOtherUser = 65534;

inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Names of the entries in folder that start with prefix, sorted.
inline std::vector<std::string> Named(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

/// Writes beyond bytes from the start of a file fail with EFBIG while this lives (a full disk without
/// root or a mount).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_old);
        _oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        ::signal(SIGXFSZ, _oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    sighandler_t _oldHandler = SIG_DFL;
};

/// While this lives, file access runs as kOtherUser when the test runs as root (root reads files of
/// any mode); otherwise nothing changes.
class AsOtherUser {
public:
    AsOtherUser() : _switched(::geteuid() == 0) {
        if (_switched) {
            EXPECT_EQ(::setegid(kOtherUser) | ::seteuid(kOtherUser), 0);
        }
    }
    ~AsOtherUser() {
        if (_switched) static_cast<void>(::seteuid(0) | ::setegid(0));
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;
    /// The user id in force.
    static uid_t Id() { return ::geteuid(); }

private:
    bool _switched;
};

/// A fresh folder per test under the system's temporary folder; path is the prefs file in it.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("honey_prefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    void WriteFile(const std::string& text) const { PrefsTest::WriteFile(path, text); }
    std::string ReadFile() const { return PrefsTest::ReadFile(path); }
    /// The backups of the prefs file, oldest first by name.
    std::vector<std::string> Backups() const { return Named(folder, "prefs.json.corrupt-"); }
    /// Temporary files of saves that were cut short.
    std::vector<std::string> Temporaries() const { return Named(folder, "prefs.json.tmp"); }

    fs::path folder;
    std::string path;
};

}  // namespace PrefsTest
