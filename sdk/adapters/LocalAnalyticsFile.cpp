#include "sdk/adapters/LocalAnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/prefs/PrivateFiles.h"

namespace Brisklet::SDK {

namespace {

using Engine::PrivateFiles;

// The length of the file up to and with its last '\n' (0 when it has none).
off_t CompleteLength(int fd, off_t size) {
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t start =
            end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (n <= 0) return size;  // unreadable: leave it be
        for (ssize_t i = n; i > 0; --i)
            if (buffer[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

// Cuts off a line that a crash left without its end; the file's length after.
off_t CutTornLine(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return 0;
    char last = '\n';
    if (info.st_size == 0 || (::pread(fd, &last, 1, info.st_size - 1) == 1 && last == '\n'))
        return info.st_size;
    const off_t complete = CompleteLength(fd, info.st_size);
    if (::ftruncate(fd, complete) != 0) return info.st_size;
    Engine::Log::Warning("LocalAnalyticsSdk: " + path + " ended in a torn line (" +
                         std::to_string(info.st_size - complete) + " bytes); cut it off");
    return complete;
}

}  // namespace

bool LocalAnalyticsFile::Append(std::string_view lines, std::string& error) const {
    const Engine::PathCheck check = PrivateFiles::Inspect(_path);
    if (check.kind == Engine::PathCheck::Kind::Refused) {
        error = _path + " " + check.reason;
        return false;
    }
    if (!PrivateFiles::CreateFolder(PrivateFiles::FolderOf(check.target), error)) return false;
    const int fd = PrivateFiles::Open(check.target, O_RDWR | O_APPEND | O_CREAT, error);
    if (fd < 0) return false;
    const off_t before = CutTornLine(fd, _path);
    const bool written = PrivateFiles::WriteAll(fd, lines);
    if (!written) {
        error = PrivateFiles::ErrnoText("cannot write " + _path);
        // Back to the last whole line; should that fail too, the next append cuts the torn one.
        static_cast<void>(::ftruncate(fd, before));
    }
    ::close(fd);
    return written;
}

}  // namespace Brisklet::SDK
