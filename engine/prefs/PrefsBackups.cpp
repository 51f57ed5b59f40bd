#include "engine/prefs/PrefsBackups.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <vector>

#include "engine/prefs/PrivateFiles.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The numbers of target's backups, oldest first.
std::vector<long> Numbers(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".corrupt-";
    std::vector<long> numbers;
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        long number = 0;
        const char* end = name.data() + name.size();
        if (auto [at, err] = std::from_chars(name.data() + prefix.size(), end, number);
            err == std::errc() && at == end)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string Name(const std::string& target, long number) {
    return target + ".corrupt-" + std::to_string(number);
}

// Removes the oldest backups so that one more fits the limit; the next free number.
long MakeRoom(const std::string& target) {
    const std::vector<long> numbers = Numbers(target);
    const size_t excess =
        numbers.size() >= PrefsBackups::Limit ? numbers.size() - PrefsBackups::Limit + 1 : 0;
    for (size_t i = 0; i < excess; ++i) ::unlink(Name(target, numbers[i]).c_str());
    return numbers.empty() ? 1 : numbers.back() + 1;
}

// Renames from to `to` unless `to` exists (EEXIST then), in one step where the system can.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has one process: nothing can create `to` between the two calls.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

}  // namespace

bool PrefsBackups::MoveAside(const std::string& target, std::string& kept, std::string& error) {
    for (long number = MakeRoom(target);; ++number) {
        kept = Name(target, number);
        if (RenameNoReplace(target, kept) == 0) return true;
        if (errno == EEXIST) continue;  // made by another process meanwhile
        error = PrivateFiles::ErrnoText("cannot rename it to " + kept);
        return false;
    }
}

bool PrefsBackups::CopyAside(const std::string& target, std::string_view bytes, std::string& kept,
                             std::string& error) {
    for (long number = MakeRoom(target);; ++number) {
        kept = Name(target, number);
        const int fd = PrivateFiles::Open(kept, O_WRONLY | O_CREAT | O_EXCL, error);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        const bool written = PrivateFiles::WriteAll(fd, bytes) && ::fsync(fd) == 0;
        if (::close(fd) == 0 && written) return true;
        error = PrivateFiles::ErrnoText("cannot write " + kept);
        ::unlink(kept.c_str());
        return false;
    }
}

}  // namespace Engine
