#pragma once
// Damaged preferences files kept aside, each under its own numbered name beside the file
// ("prefs.json.corrupt-1", "-2", ...); a backup never replaces another one. At most Limit are kept:
// making room removes the oldest.
//
//   std::string kept, error;
//   if (!Engine::PrefsBackups::MoveAside(target, kept, error)) ...;   // the file stays where it was
#include <string>
#include <string_view>

namespace Engine {

class PrefsBackups {
public:
    /// How many backups of one file are kept at most.
    static constexpr int Limit = 8;

    /// Renames the file at target to a new backup name (set in kept); false with error when it stays.
    static bool MoveAside(const std::string& target, std::string& kept, std::string& error);
    /// Writes bytes (the damaged file's content) to a new backup (named in kept); false with error.
    static bool CopyAside(const std::string& target, std::string_view bytes, std::string& kept,
                          std::string& error);
};

}  // namespace Engine
