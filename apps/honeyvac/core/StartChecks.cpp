#include "apps/honeyvac/core/StartChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace HoneyVac::StartChecks {

namespace {

namespace fs = std::filesystem;

std::string Refused(const char* flag, const std::string& path, const std::string& reason) {
    return std::string("honeyvac: ") + flag + " " + path + ": " + reason;
}

std::optional<std::string> CheckAssets(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return Refused("--assets", path, "no such folder");
    if (!fs::is_directory(status)) return Refused("--assets", path, "not a folder");
    fs::directory_iterator listing(path, ec);
    if (ec) return Refused("--assets", path, "the folder can't be read: " + ec.message());
    return std::nullopt;
}

// Whether a file can be created at path: tried with a file that is removed again. An existing file is
// opened for writing without changing it.
std::optional<std::string> CheckWritableFile(const char* flag, const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return Refused(flag, path, "a folder, not a file");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Refused(flag, path, std::string("can't be written: ") + std::strerror(errno));
    ::close(fd);
    if (created) ::unlink(path.c_str());
    return std::nullopt;
}

// The preferences store makes the folders it needs, so a new file needs a folder it can write in at the
// nearest part of the path that exists.
std::optional<std::string> CheckPrefs(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return std::nullopt;  // the store decides about an existing path itself
    fs::path folder = fs::absolute(path, ec).parent_path();
    while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    if (!fs::is_directory(folder, ec)) return Refused("--prefs", path, folder.string() + " is not a folder");
    std::string probe = (folder / ".honeyvac-probe-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return Refused("--prefs", path,
                       "can't be created in " + folder.string() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

void CapWindow(AppSettings& settings) {
    if (settings.windowWidth <= MaxWindowSide && settings.windowHeight <= MaxWindowSide) return;
    const int width = std::min(settings.windowWidth, MaxWindowSide);
    const int height = std::min(settings.windowHeight, MaxWindowSide);
    std::fprintf(stderr, "honeyvac: --window %dx%d is larger than %d a side; using %dx%d\n",
                 settings.windowWidth, settings.windowHeight, MaxWindowSide, width, height);
    settings.windowWidth = width;
    settings.windowHeight = height;
}

}  // namespace

std::optional<std::string> Problem(AppSettings& settings) {
    if (auto problem = CheckAssets(settings.assetsPath)) return problem;
    if (!settings.screenshotPath.empty())
        if (auto problem = CheckWritableFile("--screenshot", settings.screenshotPath)) return problem;
    if (!settings.prefsPath.empty())
        if (auto problem = CheckPrefs(settings.prefsPath)) return problem;
    CapWindow(settings);
    return std::nullopt;
}

}  // namespace HoneyVac::StartChecks
