#pragma once
// A private temporary folder for a benchmark's files: made fresh under $TMPDIR (or /tmp) with a name
// no other run shares, so runs side by side never meet, and removed with everything in it when the
// object goes.
//
//   Bench::TempFolder folder("honeyvac-bench-game");
//   setenv("HONEY_DATA_DIR", folder.Path().c_str(), 1);
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace Bench {

class TempFolder {
public:
    /// Makes <temp>/<prefix>-XXXXXX; throws std::system_error naming the pattern when it cannot.
    explicit TempFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Bench
