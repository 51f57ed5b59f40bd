/*
 * Holds typed values in a map and converts them to and from a small JSON file. The constructor
 * loads the file, and anything unexpected in it throws inside Load, which ends in KeepAside and an
 * empty store. Changes touch only the map and raise two flags; Save turns the whole map into text
 * and hands it to WriteAtomically. One flag falls at each save attempt and the other only when a
 * save succeeds, which lets the frame flush stay quiet after a failure while the values still
 * count as unsaved.
 */
#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
// Load accepts exactly this number, so raising it sends existing files to KeepAside unless Load
// also learns to read the old form.
constexpr int kFormatVersion = 1;
// Indexed by Value::index(), so the order must match the variant's alternatives. Save and Load
// spell the same names out as type tags in the file.
const char* const kTypeNames[] = {"int", "float", "string"};

// Non-finite floats have no JSON number form; they are written as text.
Json FloatToJson(float value) {
    // The JSON library would write a non-finite number as null, which Load would then refuse.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// A finite number beyond a float's range is not a value this store wrote either.
float FloatFromJson(const Json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // Checked before the cast, because converting a double outside float's range is undefined.
        // For example 1e39 is refused here, while every finite float widens to double exactly and
        // comes back unchanged.
        if (std::abs(number) > std::numeric_limits<float>::max())
            throw std::runtime_error("float " + value.dump() + " out of range");
        return static_cast<float>(number);
    }
    // Throws when the value is not a string either, so null or an array also makes Load reject the
    // file.
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "nan") return std::nanf("");
    if (text == "inf") return INFINITY;
    if (text == "-inf") return -INFINITY;
    throw std::runtime_error("bad float text '" + text + "'");
}

// Only 32-bit integers are stored; a wider one is not a value this store wrote.
bool IsInt32(const Json& value) {
    // Unsigned values are tested first: read as int64_t, 18446744073709551615 would turn into -1
    // and pass the range check below.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT32_MAX;
    return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
           value.get<int64_t>() <= INT32_MAX;
}

// Reads errno, so call it right after the failing call and before the clean-up, since close and
// unlink may change errno.
std::string ErrorText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Writes text to path through a temporary file: write, fsync, rename, fsync the folder.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    std::filesystem::path target(path);
    std::error_code ec;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed open just below.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file sits in the same folder as the target because rename replaces a file
    // atomically only within one filesystem.
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrorText("cannot create " + temporary);
        return false;
    }
    size_t written = 0;
    // write may take only part of the text, so the loop goes on from the first unwritten byte; a
    // call interrupted by a signal is simply repeated.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = ErrorText("cannot write " + temporary);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = ErrorText("cannot flush " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    // Runs only after the data has been flushed. Renaming earlier could leave the real name
    // pointing at incomplete contents after a power loss.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrorText("cannot replace " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lives in the folder's data, so the folder is flushed too. This is best
    // effort: the new file is already in place, and a failure here does not change the result.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : _path(std::move(path)) {
    Load();
}

void PrefsStore::Load() {
    std::ifstream file(_path, std::ios::binary);
    // A file that does not exist yet is the normal first run: the store stays empty and nothing is
    // logged.
    if (!file) return;
    std::stringstream buffer;
    buffer << file.rdbuf();
    try {
        Json root = Json::parse(buffer.str());
        // Compared as JSON values: a version that is no number in int range is never cast to one.
        if (!root.is_object() || root["version"] != kFormatVersion || !root["values"].is_object())
            throw std::runtime_error("not a prefs file of version " + std::to_string(kFormatVersion));
        // Each entry is an object with one member, its type name, as in "Coin": {"int": 12}.
        // Values go straight into the map rather than through Set, so loading does not mark the
        // store as unsaved.
        for (const auto& [key, entry] : root["values"].items()) {
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry '" + key + "'");
            const auto only = entry.begin();
            const std::string& type = only.key();
            const Json& value = only.value();
            // An "int" that is too wide or no integer falls through to the last branch. One bad
            // entry rejects the whole file, not just that key.
            if (type == "int" && IsInt32(value)) {
                _values[key] = value.get<int32_t>();
            } else if (type == "float") {
                _values[key] = FloatFromJson(value);
            } else if (type == "string" && value.is_string()) {
                _values[key] = value.get<std::string>();
            } else {
                throw std::runtime_error("bad entry '" + key + "'");
            }
        }
    } catch (const std::exception& e) {
        KeepAside(e.what());
    }
}

void PrefsStore::KeepAside(const std::string& reason) {
    // Load may have filled in some entries before it met the bad one; they are dropped so that the
    // store is never half loaded.
    _values.clear();
    const std::string aside = _path + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(_path, aside, ec);
    Log::Warning("PrefsStore: " + _path + " cannot be read (" + reason + "); " +
                 (ec ? "it could not be moved aside" : "kept it as " + aside) + " and starting empty");
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _unsaved = _changedSinceAttempt = true;
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _unsaved = _changedSinceAttempt = true;
}

template <class T>
T PrefsStore::Get(std::string_view key, T defaultValue, const char* typeName) const {
    auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    // The stored type must match exactly: an int 12 read through GetFloat gives the default, not
    // 12.0.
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

// Setting an equal value again raises no flag and so causes no save. A value of another type
// always differs, so int 1 replaced by float 1.0 is a change; so is NaN over NaN, as NaN never
// equals itself.
void PrefsStore::Set(std::string_view key, Value value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    _unsaved = _changedSinceAttempt = true;
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    // Copies the text into a std::string, the variant's text alternative, so the caller's view
    // need not outlive the call.
    Set(key, std::string(value));
}

bool PrefsStore::Save() {
    // Cleared before the outcome is known: after a failure SaveIfChanged waits for the next
    // change, while _unsaved stays set for SaveIfUnsaved.
    _changedSinceAttempt = false;
    Json values = Json::object();
    // The type name is stored beside each value because a JSON number alone would not tell an int
    // from a float.
    for (const auto& [key, value] : _values) {
        if (const auto* i = std::get_if<int32_t>(&value)) values[key] = {{"int", *i}};
        if (const auto* f = std::get_if<float>(&value)) values[key] = {{"float", FloatToJson(*f)}};
        if (const auto* s = std::get_if<std::string>(&value)) values[key] = {{"string", *s}};
    }
    Json root = {{"version", kFormatVersion}, {"values", std::move(values)}};
    std::string error;
    // Keys and strings come from the game and may hold bytes that are not UTF-8; those are written as
    // U+FFFD, so the file stays JSON and a save never throws.
    const std::string text = root.dump(1, ' ', false, Json::error_handler_t::replace);
    if (!WriteAtomically(_path, text, error)) {
        Log::Error("PrefsStore: " + error + "; the values stay in memory for the next save");
        return false;
    }
    _unsaved = false;
    return true;
}

void PrefsStore::SaveIfChanged() {
    if (_changedSinceAttempt) Save();
}

}  // namespace Engine
