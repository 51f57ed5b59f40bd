/*
 * Publishes new content by rename: the target stays untouched until the temporary file is written,
 * flushed and closed, so a failure before that only has to delete the temporary file. Replace and
 * RemoveLeftovers share one naming pattern, and a change to it must reach both. Failures are
 * reported through errno, so cleanup must not disturb it before the message is built.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/prefs/PrivateFiles.h"

namespace Engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// Reads errno before unlink can overwrite it.
bool Fail(std::string& error, const std::string& what, const std::string& temporary) {
    error = PrivateFiles::ErrnoText(what);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

bool AtomicFile::Replace(const std::string& target, std::string_view text, std::string& error) {
    // mkostemp needs the six trailing X and replaces them in place, so temporary then holds the
    // real name.
    std::string temporary = target + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = PrivateFiles::ErrnoText("cannot create a temporary file beside " + target);
        return false;
    }
    if (!PrivateFiles::WriteAll(fd, text)) {
        const int writeErrno = errno;
        ::close(fd);
        errno = writeErrno;
        return Fail(error, "cannot write " + temporary, temporary);
    }
    if (::fsync(fd) != 0) {
        const int syncErrno = errno;
        ::close(fd);
        errno = syncErrno;
        return Fail(error, "cannot flush " + temporary, temporary);
    }
    if (::close(fd) != 0) return Fail(error, "cannot flush " + temporary, temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Fail(error, "cannot replace " + target, temporary);
    // Makes the rename itself durable; a failure here is ignored because the new content is
    // already in place.
    const int folder = ::open(PrivateFiles::FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void AtomicFile::RemoveLeftovers(const std::string& target) {
    namespace fs = std::filesystem;
    const std::string prefix = fs::path(target).filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PrivateFiles::FolderOf(target), ec)) {
        const std::string name = entry.path().filename().string();
        // For prefs.json the prefix has 15 characters, so only names of 21 match.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(ec) && !entry.is_symlink(ec))
            ::unlink(entry.path().c_str());
    }
}

}  // namespace Engine
