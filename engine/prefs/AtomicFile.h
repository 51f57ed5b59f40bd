#pragma once
// Replaces a file's content so that a crash at any moment leaves the old content or the new one: a
// temporary file of its own beside the target ("<target>.tmp-XXXXXX", created exclusively, 0600),
// write, fsync, rename over the target, fsync the folder.
//
//   std::string error;
//   if (!Engine::AtomicFile::Replace("/home/me/.local/share/HoneyVac/prefs.json", text, error)) ...;
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    /// Writes text to target atomically; false with error (the target untouched, no temporary left).
    static bool Replace(const std::string& target, std::string_view text, std::string& error);
    /// Removes temporary files of target that a killed process left behind (call while no one else
    /// writes target).
    static void RemoveLeftovers(const std::string& target);
};

}  // namespace Engine
