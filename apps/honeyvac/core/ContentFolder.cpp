/*
 * Finds the content folder by trying the environment variable, then the installed layout, then the
 * source tree, and returns the first that applies. Failed file system queries count as "no" rather
 * than throwing, so the lookup falls through to the next rule or to an empty string.
 */
#include "apps/honeyvac/core/ContentFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace HoneyVac {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

// Compares whole path components after resolving links, so /a/build2 is not inside /a/build. A
// folder counts as inside itself.
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(folder, error);
    if (error) return false;
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

std::string InstalledContentFolderRelativeToExecutable() {
    return HONEY_INSTALLED_CONTENT_RELATIVE;
}

std::string DefaultContentFolder() {
    // An empty variable counts as unset; a set one is returned without checking that the folder
    // exists.
    if (const char* named = std::getenv(ContentFolderVariable); named && *named) return named;
    const fs::path exeFolder = ExecutableFolder();
    if (exeFolder.empty()) return {};
    const fs::path installed = (exeFolder / InstalledContentFolderRelativeToExecutable()).lexically_normal();
    if (IsFolder(installed)) return installed.string();
    if (IsInside(exeFolder, HONEY_BUILD_FOLDER)) return HONEY_SOURCE_CONTENT_FOLDER;
    return {};
}

}  // namespace HoneyVac
