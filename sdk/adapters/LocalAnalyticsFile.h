#pragma once
// The local analytics SDK's file: JSON lines appended whole. A write cut short (a full disk) is cut
// back to the last complete line and reported, so its lines can be written again; a line torn by a
// crash is cut off before the next append. The file is created 0600 in a folder created 0700 and is
// never appended through a link, except one to a regular file of this user (written through).
//
//   Brisklet::SDK::LocalAnalyticsFile file(folder + "/analytics.jsonl");
//   std::string error;
//   if (!file.Append("{\"event\":\"session_start\"}\n", error)) ...;   // nothing of it was kept
#include <string>
#include <string_view>

namespace Brisklet::SDK {

class LocalAnalyticsFile {
public:
    /// The file at path (created on the first append).
    explicit LocalAnalyticsFile(std::string path) : _path(std::move(path)) {}

    /// The file's path.
    const std::string& Path() const { return _path; }
    /// Appends lines (each ending in '\n') all or nothing; false with error when nothing was kept.
    bool Append(std::string_view lines, std::string& error) const;

private:
    std::string _path;
};

}  // namespace Brisklet::SDK
