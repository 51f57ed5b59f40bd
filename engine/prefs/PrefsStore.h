#pragma once
// A typed key-value store kept in one file: 32-bit ints, floats and strings by key.
//
//   Engine::PrefsStore store("/home/me/.local/share/HoneyVac/prefs.json");
//   store.SetInt("Coin", 12);
//   store.Save();                       // temporary file, fsync, rename: old or new, never half
//
// Writes stay in memory until Save. A file that cannot be read as a store
// (corrupt, truncated) is renamed to "<file>.corrupt" with a warning and the
// store starts empty. A value read with another type than it was stored with
// gives the default and a warning. A failed Save logs an error, leaves the
// previous file as it was and keeps the values for the next Save. Bytes of a
// key or string that are not UTF-8 are saved as U+FFFD (the file is JSON).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PrefsStore {
public:
    /// Opens the store kept at path (a missing file is an empty store).
    explicit PrefsStore(std::string path);

    /// The file the store is kept in.
    const std::string& path() const { return _path; }

    /// Whether key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes key.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// The integer at key; defaultValue when absent or stored with another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    /// The float at key; defaultValue when absent or stored with another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The string at key; defaultValue when absent or stored with another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores an integer at key (replacing a value of any type).
    void SetInt(std::string_view key, int32_t value);
    /// Stores a float at key (replacing a value of any type).
    void SetFloat(std::string_view key, float value);
    /// Stores a string at key (replacing a value of any type).
    void SetString(std::string_view key, std::string_view value);

    /// Writes every value atomically; false (and an error line) when the file cannot be written.
    bool Save();
    /// Saves when something changed since the last Save attempt (the end-of-frame flush).
    void SaveIfChanged();
    /// Whether values changed since the last successful Save.
    bool HasUnsavedChanges() const { return _unsaved; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    template <class T>
    T Get(std::string_view key, T defaultValue, const char* typeName) const;
    void Set(std::string_view key, Value value);
    void Load();
    void KeepAside(const std::string& reason);

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;              // changed since the last successful save
    bool _changedSinceAttempt = false;  // changed since the last save attempt
};

}  // namespace Engine
