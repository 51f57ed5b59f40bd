/*
 * Keeps typed preference values in memory and loads and saves them through the lock, the format
 * and the background writer. Opening inspects the path, takes the session's lock and only then
 * reads, because a damaged file may be moved or copied aside only once saving is known to be
 * allowed. Each change raises a version number; saving compares the versions changed, handed over
 * and written to decide whether there is work and whether it succeeded. The store's own fields
 * have no mutex, so a call that changes them must not overlap another call on the same store.
 */
#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsFormat.h"
#include "engine/prefs/PrefsLock.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/prefs/PrivateFiles.h"

namespace Engine {

namespace {

// Indexed by the stored variant's index(), so the order must match the alternatives of PrefsValue.
const char* const kTypeNames[] = {"int", "float", "string"};

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : _path(std::move(path)) {
    Open();
}

// Defined here because the header only forward-declares the lock and the writer, whose full types
// unique_ptr needs to delete them. A text already queued is still written, but changes not yet
// handed over by a save are dropped.
PrefsStore::~PrefsStore() = default;

void PrefsStore::Open() {
    const PathCheck check = PrivateFiles::Inspect(_path);
    if (check.kind == PathCheck::Kind::Refused) {
        _refused = true;
        // With _target left empty and Writable() false from here on, no lock is taken and no
        // writer is ever made.
        _savingOff = _path + " " + check.reason;
        Log::Error("PrefsStore: " + _savingOff +
                   "; preferences are kept only in a regular file, so it is not used");
        return;
    }
    _target = check.target;
    // Runs for a missing file too, since the first save needs the folder and the lock. When it
    // turns saving off, the file is still read below, so its values can be used for the session.
    Prepare(check);
    if (check.kind == PathCheck::Kind::Missing) return;
    std::string error;
    const int fd = PrivateFiles::Open(_target, O_RDONLY, error);
    if (fd < 0) {
        // A file that vanished after the inspection counts as missing: the store starts empty and
        // saving is not turned off for it.
        if (errno != ENOENT)
            TurnSavingOff(_path + " exists but cannot be read (" + error +
                          "); the stored progress is not available");
        return;
    }
    Read(fd);
    ::close(fd);
}

// Makes the folder and takes the session's lock; saving is off when either fails.
void PrefsStore::Prepare(const PathCheck& check) {
    std::string error;
    if (!PrivateFiles::CreateFolder(PrivateFiles::FolderOf(_target), error)) return TurnSavingOff(error);
    _lock = std::make_unique<PrefsLock>(_target);
    // Not while another store of this process holds the lock: its temporary file may be in the writing.
    if (_lock->State() == PrefsLock::Result::Held && !_lock->Shared())
        AtomicFile::RemoveLeftovers(_target);
    else if (_lock->State() == PrefsLock::Result::Busy)
        TurnSavingOff(_path + " is in use by another game process");
    else if (_lock->State() == PrefsLock::Result::Failed)
        TurnSavingOff("the folder of " + _path + " does not let it be saved (" + _lock->Error() + ")");
    if (check.kind == PathCheck::Kind::Regular && !check.ownedByUser)
        TurnSavingOff(_path + " belongs to another user");
}

void PrefsStore::Read(int fd) {
    struct stat info {};
    // Rejects an oversized file before any of it is read into memory; a file of exactly
    // MaxFileBytes passes.
    if (::fstat(fd, &info) == 0 && static_cast<size_t>(info.st_size) > MaxFileBytes)
        return KeepAside("it holds " + std::to_string(info.st_size) + " bytes, more than the " +
                             std::to_string(MaxFileBytes) + " a preferences file may hold",
                         nullptr);
    std::string text;
    char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        // A read error says nothing about the contents, so the file is left where it is instead of
        // being kept aside as damaged.
        if (n < 0)
            return TurnSavingOff(PrivateFiles::ErrnoText(_path + " cannot be read") +
                                 "; the stored progress is not available");
        text.append(buffer, static_cast<size_t>(n));
        // Checked again because the file can grow after fstat. The text is incomplete here, so it
        // is not passed on as something to copy.
        if (text.size() > MaxFileBytes)
            return KeepAside("it grew beyond " + std::to_string(MaxFileBytes) + " bytes", nullptr);
    }
    Load(text);
}

void PrefsStore::Load(const std::string& text) {
    std::vector<std::string> bad;
    try {
        _content = PrefsFormat::Parse(text, bad);
    } catch (const std::exception& e) {
        return KeepAside(e.what(), &text);
    }
    if (!bad.empty()) KeepCopyAside(text, "bad entries left out: " + Joined(bad));
}

bool PrefsStore::Writable() const {
    return !_refused && _savingOff.empty();
}

// The whole file is damaged: it leaves the path (renamed aside; through a link, copied aside and
// replaced at the next save) or, failing that, stays untouched with saving off.
void PrefsStore::KeepAside(const std::string& reason, const std::string* text) {
    _content = {};
    const std::string what = _path + " cannot be read (" + reason + ")";
    if (!Writable()) {
        Log::Warning("PrefsStore: " + what + "; left as it is");
        return;
    }
    const bool throughLink = _target != _path;
    std::string kept, error = "it is reached through a link";
    // Without the full text a linked file cannot be copied, so the preset error stands and saving
    // goes off.
    const bool keptAside = !throughLink ? PrefsBackups::MoveAside(_target, kept, error)
                           : text       ? PrefsBackups::CopyAside(_target, *text, kept, error)
                                        : false;
    if (!keptAside) return TurnSavingOff(what + " and could not be kept aside (" + error + ")");
    Log::Warning("PrefsStore: " + what + "; kept it as " + kept + " and starting empty");
    // The damaged file is still at the link's target, so even an empty store has to be written
    // over it. After a rename nothing is left to replace.
    if (throughLink) MarkChanged();
}

// Some entries are damaged: the file as it was goes to a backup and the next save writes the rest.
void PrefsStore::KeepCopyAside(const std::string& text, const std::string& reason) {
    const std::string what = _path + ": " + reason;
    if (!Writable()) {
        Log::Warning("PrefsStore: " + what);
        return;
    }
    std::string kept, error;
    if (!PrefsBackups::CopyAside(_target, text, kept, error))
        return TurnSavingOff(what + ", and the file could not be kept aside (" + error + ")");
    Log::Warning("PrefsStore: " + what + "; the file as it was is kept as " + kept);
    // Counts as a change although no value was set: otherwise the bad entries would stay in the
    // file and be reported and copied again at the next start.
    MarkChanged();
}

void PrefsStore::TurnSavingOff(const std::string& reason) {
    // The first reason stays and is the only one logged: a file both in use and owned by another
    // user reports only the use. An empty reason would leave saving on.
    if (!_savingOff.empty()) return;
    _savingOff = reason;
    Log::Error("PrefsStore: " + reason + "; saving is off: progress of this session will not be saved");
}

// Entries of a type the format does not know are not seen here, though DeleteKey and Set do remove
// them.
bool PrefsStore::HasKey(std::string_view key) const {
    return _content.values.find(key) != _content.values.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = _content.values.find(key);
    if (found != _content.values.end()) {
        _content.values.erase(found);
        MarkChanged();
    }
    // Unknown entries are written back at each save, so one left here would keep the key in the
    // file.
    if (auto unknown = _content.unknownEntries.find(key); unknown != _content.unknownEntries.end()) {
        _content.unknownEntries.erase(unknown);
        MarkChanged();
    }
}

void PrefsStore::DeleteAll() {
    _content.values.clear();
    _content.unknownEntries.clear();
    MarkChanged();
}

template <class T>
T PrefsStore::Get(std::string_view key, T defaultValue, const char* typeName) const {
    auto found = _content.values.find(key);
    if (found == _content.values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    Log::Warning("PrefsStore: '" + std::string(key) + "' holds " + kTypeNames[found->second.index()] +
                 ", read as " + typeName + "; using the default");
    return defaultValue;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return Get<int32_t>(key, defaultValue, "int");
}
float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue, "float");
}
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue), "string");
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    // The new value takes the place of an unknown entry with the same key; keeping both would give
    // the file two entries for it.
    if (auto unknown = _content.unknownEntries.find(key); unknown != _content.unknownEntries.end())
        _content.unknownEntries.erase(unknown);
    auto found = _content.values.find(key);
    if (found == _content.values.end()) {
        _content.values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        // Setting an equal value of the same type is no change, so a game may set the same values
        // every frame without causing writes.
        return;
    }
    MarkChanged();
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PrefsStore::Save() {
    // It also moves _handed back after a failure, without which HandToWriter would take the text
    // as already delivered. If version 5 failed and 3 is on disk, _handed becomes 3 and version 5
    // is queued again.
    WaitForWrites();  // a failed background write is tried again now
    return HandToWriter() && WaitForWrites();
}

void PrefsStore::SaveIfChanged() {
    TakeWriterResult();
    // A failed write alone does not set the flag, so it is not retried every frame; the next
    // change or Save tries again.
    if (_changedSinceAttempt) HandToWriter();
}

bool PrefsStore::WaitForWrites() {
    if (_writer) _writer->Wait();
    return TakeWriterResult();
}

bool PrefsStore::HasUnsavedChanges() const {
    // Asks the writer directly, since _written is only brought up to date by TakeWriterResult.
    return (_writer ? _writer->Finished().written : _written) != _version;
}

// Hands a snapshot of the values to the writer unless it has them; false when they cannot be saved.
bool PrefsStore::HandToWriter() {
    // Cleared before the checks, so an attempt that cannot succeed is not repeated until another
    // value changes.
    _changedSinceAttempt = false;
    if (!Writable()) return false;
    // Also true for an untouched store, where both are 0: no writer is made and no file is
    // created.
    if (_handed == _version) return true;
    std::string text = PrefsFormat::Write(_content);
    if (text.size() > MaxFileBytes) {
        ReportFailure("the values take " + std::to_string(text.size()) + " bytes, more than the " +
                      std::to_string(MaxFileBytes) + " a preferences file may hold");
        return false;
    }
    if (!_writer) _writer = std::make_unique<PrefsWriter>(_target);
    _writer->Queue(std::move(text), _version);
    _handed = _version;
    return true;
}

// Takes in what the writer finished, saying a failed write; true when the file holds the values.
bool PrefsStore::TakeWriterResult() {
    if (!_writer) return _written == _version;
    PrefsWriter::Result result = _writer->Finished();
    // Lets a new failure be logged after a success: if 3 and then 5 were written, a failure of 7
    // is reported even if one before 5 was.
    if (result.written != _written) _failureReported = false;  // a write succeeded since the last look
    _written = result.written;
    // Only a failure of the newest text counts. If 4 failed but 6 has been handed over, 6 carries
    // the current values and its own result decides.
    if (result.failed != 0 && result.failed == _handed) {
        ReportFailure(result.error);
        _handed = _written;  // the next save writes the values again
    }
    return Writable() && _written == _version;
}

void PrefsStore::ReportFailure(const std::string& error) {
    if (!_failureReported)
        Log::Error("PrefsStore: " + error + "; the values stay in memory for the next save");
    _failureReported = true;
}

}  // namespace Engine
