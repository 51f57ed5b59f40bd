#pragma once
// The game's preferences store: one PrefsStore per process, in the user's data folder.
//
//   Engine::Preferences::SetInt("Coin", 12);   // saved in the background from the end of this frame
//   int coins = Engine::Preferences::GetInt("Coin");
//
// The file is, first match wins: the path given to SetFilePath (a run setting), the product's
// override <prefix>_PREFS_FILE, prefs.json in UserFolders::DataFolder().
// A change made while a Runtime runs is handed to the store's background writer at the end of that
// frame (PrefsFlushService); unsaved values are saved, waiting for the disk, when the app loses the
// focus and at the runtime's shutdown; without a runtime call Save.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class PrefsStore;

class Preferences {
public:
    /// Uses path for the store from now on (saving unsaved values of the previous file first).
    static void SetFilePath(const std::string& path);
    /// The file the store is kept in.
    static const std::string& FilePath();
    /// The default file when no run setting is given (environment, then the user's data folder).
    static std::string DefaultFilePath();

    /// Whether key holds a value of any type.
    static bool HasKey(std::string_view key);
    /// Removes key.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// The integer at key, or defaultValue.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    /// The float at key, or defaultValue.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The string at key, or defaultValue.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Stores an integer at key.
    static void SetInt(std::string_view key, int32_t value);
    /// Stores a float at key.
    static void SetFloat(std::string_view key, float value);
    /// Stores a string at key.
    static void SetString(std::string_view key, std::string_view value);
    /// Writes the store now; false when the file cannot be written.
    static bool Save();
    /// Writes the store only if it holds changes the file lacks (opening nothing); false when that write
    /// fails.
    static bool SaveIfUnsaved();

    /// Whether the store's path is no regular file, so it is not used.
    static bool PathRefused();
    /// Whether every change of this session reached the file: false when saving is off (see
    /// PrefsStore::SavingOff) or the last save failed.
    static bool SessionSaved();

    /// The process-wide store (opened on first use).
    static PrefsStore& Store();
};

}  // namespace Engine
