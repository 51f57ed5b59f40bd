#pragma once
// A typed key-value store kept in one file: 32-bit ints, floats and strings by key.
//
//   Engine::PrefsStore store("/home/me/.local/share/HoneyVac/prefs.json");
//   store.SetInt("Coin", 12);
//   store.SaveIfChanged();              // handed to the background writer (PrefsWriter)
//   store.Save();                       // waits: temporary file, fsync, rename: old or new, never half
//
// Writes stay in memory until a save, which writes only when something changed: SaveIfChanged hands a
// snapshot of the text to the store's background writer and returns, Save waits until the file holds
// the values, and the store's end waits for the writer too. The store never writes
// over what it cannot read or does not own:
// - a path that is no regular file (a folder, device, FIFO, socket, or a link other than to a regular
//   file of this user) is refused: nothing is read or written (PathRefused); a link to a regular file of
//   this user is written through, the link kept;
// - a file that exists but cannot be read, belongs to another user, or is in use by another process
//   (an advisory lock held for the store's life) turns saving off for the session, said once (SavingOff);
// - a file that is no store at all (corrupt, truncated, larger than MaxFileBytes) is kept aside under a
//   numbered name ("<file>.corrupt-N", see PrefsBackups) and the store starts empty; if it cannot be
//   moved aside, saving is off;
// - bad entries are left out and reported, the rest loads, and the file as it was is kept aside;
//   fields and entry types the store does not know are written back unchanged.
// A value read with another type than it was stored with gives the default and a warning. A failed
// Save logs an error (once until a save succeeds), leaves the previous file as it was and keeps the
// values for the next save; a failed background write is said at the next save. Bytes of a key or
// string that are not UTF-8 are saved as U+FFFD. Folders the store creates are 0700, its files 0600.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsContent.h"

namespace Engine {

class PrefsLock;
class PrefsWriter;
struct PathCheck;

class PrefsStore {
public:
    /// The largest file the store reads or writes.
    static constexpr size_t MaxFileBytes = 4 * 1024 * 1024;

    /// Opens the store kept at path (a missing file is an empty store).
    explicit PrefsStore(std::string path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The file the store is kept in.
    const std::string& path() const { return _path; }
    /// Whether the path is no regular file, so the store neither reads nor writes it.
    bool PathRefused() const { return _refused; }
    /// Why this session's changes are not saved ("" while saving works).
    const std::string& SavingOff() const { return _savingOff; }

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

    /// Writes the values atomically if the file lacks a change, and waits for it; false when saving is
    /// off or the write failed (an error line the first time).
    bool Save();
    /// Hands the values to the background writer when something changed since the last save attempt
    /// (the end-of-frame flush); returns at once.
    void SaveIfChanged();
    /// Blocks until the background writer has written what it was handed (a failure logs an error, once
    /// until a write succeeds); true when the file holds the values.
    bool WaitForWrites();
    /// Whether values changed since the last successful write (one in progress counts as unsaved).
    bool HasUnsavedChanges() const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue, const char* typeName) const;
    void Set(std::string_view key, PrefsValue value);
    void MarkChanged() {
        ++_version;
        _changedSinceAttempt = true;
    }
    void Open();
    void Prepare(const PathCheck& check);
    void Read(int fd);
    void Load(const std::string& text);
    void KeepAside(const std::string& reason, const std::string* text);
    void KeepCopyAside(const std::string& text, const std::string& reason);
    void TurnSavingOff(const std::string& reason);
    bool Writable() const;
    bool HandToWriter();
    bool TakeWriterResult();
    void ReportFailure(const std::string& error);

    std::string _path;
    std::string _target;  // the file written: _path, or the file its link points to
    std::unique_ptr<PrefsLock> _lock;
    PrefsContent _content;
    std::string _savingOff;
    bool _refused = false;
    uint64_t _version = 0;                 // counts the changes: the version of the values in memory
    uint64_t _handed = 0;                  // the newest version handed to the writer
    uint64_t _written = 0;                 // the newest version the writer has put on disk
    bool _changedSinceAttempt = false;     // changed since the last save attempt
    bool _failureReported = false;         // a failed save was logged and none has succeeded since
    std::unique_ptr<PrefsWriter> _writer;  // made by the first save; ends before the lock is given back
};

}  // namespace Engine
