/*
 * Classifies a path before use, then opens, creates and writes files under strict rules. Inspect
 * turns the file type, links and owner into a PathCheck, whose target goes to Open; Open checks
 * the type again on the descriptor, since the path may have changed in between. Failures come back
 * as text or through errno, so ErrnoText has to run before another call overwrites it.
 */
#include "engine/prefs/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

PathCheck Found(PathCheck::Kind kind, std::string target, bool ownedByUser) {
    PathCheck check;
    check.kind = kind;
    check.target = std::move(target);
    check.ownedByUser = ownedByUser;
    return check;
}

PathCheck Refused(std::string reason) {
    PathCheck check;
    check.kind = PathCheck::Kind::Refused;
    check.reason = std::move(reason);
    return check;
}

// stat follows the whole chain of links, so type and owner are those of the final file. realpath
// then gives a path without links, which Open needs because its O_NOFOLLOW would reject the link
// itself.
PathCheck InspectLink(const std::string& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) return Refused("is a link that leads nowhere");
    if (!S_ISREG(target.st_mode)) return Refused(std::string("is a link to ") + KindOf(target.st_mode));
    if (target.st_uid != ::geteuid()) return Refused("is a link to a file of another user");
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return Refused(PrivateFiles::ErrnoText("is a link that cannot be resolved"));
    return Found(PathCheck::Kind::Regular, resolved, true);
}

}  // namespace

PathCheck PrivateFiles::Inspect(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return Found(PathCheck::Kind::Missing, path, true);
        if (errno == ENOTDIR) return Refused("has a part that is not a directory");
        // Not inspectable (a folder without search permission): opening it reports why.
        return Found(PathCheck::Kind::Regular, path, true);
    }
    if (S_ISLNK(info.st_mode)) return InspectLink(path);
    if (!S_ISREG(info.st_mode)) return Refused(std::string("is ") + KindOf(info.st_mode));
    // Another user's file is still Regular here, with ownedByUser false; only a link to one is
    // refused.
    return Found(PathCheck::Kind::Regular, path, info.st_uid == ::geteuid());
}

// Walks the path from its root: "/a/b" tries "/", "/a", then "/a/b". Folders that already exist
// keep their mode, and an empty path succeeds without creating anything.
bool PrivateFiles::CreateFolder(const std::string& folder, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : std::filesystem::path(folder)) {
        partial /= part;
        if (::mkdir(partial.c_str(), FolderMode) == 0 || errno == EEXIST) continue;
        // Some file systems (the browser's) refuse "/" with another error than EEXIST.
        struct stat info {};
        if (::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        error = ErrnoText("cannot create the folder " + partial.string());
        return false;
    }
    return true;
}

int PrivateFiles::Open(const std::string& path, int flags, std::string& error) {
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer; the flag is cleared
    // again once the file proves regular.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FileMode);
    if (fd < 0) {
        error = ErrnoText("cannot open " + path);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + " is " + KindOf(info.st_mode);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool PrivateFiles::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // write sets no errno when it returns 0, so EIO gives the caller something to report.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string PrivateFiles::FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string PrivateFiles::ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace Engine
