#pragma once
// File-system rules of the per-user data store (the preferences file, the analytics file): folders are
// created 0700 and files 0600; only regular files are opened, a link only when it points to a regular
// file of this user, and never with a read that could block (a FIFO at the path).
//
//   Engine::PathCheck check = Engine::PrivateFiles::Inspect(path);
//   if (check.kind == Engine::PathCheck::Kind::Refused) Engine::Log::Error(path + " " + check.reason);
//   int fd = Engine::PrivateFiles::Open(check.target, O_RDONLY, error);
#include <sys/types.h>

#include <string>
#include <string_view>

namespace Engine {

/// What stands at a path, as the data store sees it.
struct PathCheck {
    enum class Kind { Missing, Regular, Refused };
    Kind kind = Kind::Missing;
    std::string target;        ///< the file to use: the path, or the file its link points to (absolute)
    std::string reason;        ///< why a Refused path is refused ("is a directory", ...)
    bool ownedByUser = false;  ///< a Regular target belongs to the effective user
};

class PrivateFiles {
public:
    /// Mode of the folders the store creates.
    static constexpr mode_t FolderMode = 0700;
    /// Mode of the files the store creates.
    static constexpr mode_t FileMode = 0600;

    /// Looks at path without opening it: missing, a regular file, or something never to be opened.
    static PathCheck Inspect(const std::string& path);
    /// Creates folder and its missing parents with FolderMode; false with error when it cannot.
    static bool CreateFolder(const std::string& folder, std::string& error);
    /// Opens a file that Inspect accepted (O_CREAT allowed), never following a link nor blocking, and
    /// only if it is a regular file; -1 with error otherwise. Created files get FileMode.
    static int Open(const std::string& path, int flags, std::string& error);
    /// Writes all of bytes to fd (retrying short writes); false with errno set when it cannot.
    static bool WriteAll(int fd, std::string_view bytes);
    /// The folder holding path ("." for a bare name).
    static std::string FolderOf(const std::string& path);
    /// "what: <the text of errno>".
    static std::string ErrnoText(const std::string& what);
};

}  // namespace Engine
