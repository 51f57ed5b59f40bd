/*
 * Run saves a filled store, damages the file's text as the input says and writes it back. Parsed
 * then works out, independently of the store, which entries must survive and whether anything was
 * lost. A second store opened on the damaged file is held to that answer, and a third one after
 * the second has saved.
 */
#include "tests/fuzz/harness/PrefsDamageHarness.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/harness/FuzzFiles.h"
#include "tests/fuzz/harness/PrefsValues.h"

namespace Tests {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = Engine::PrefsValue;
using Values = std::map<std::string, Value>;

const char* const kTypes[] = {"\"int\"", "\"float\"", "\"string\""};

// Covers the edges of each type: the lowest int, an infinity (JSON has no number for it, so
// EntryValue takes it as a string), quotes that need escaping and an empty string.
void Fill(Engine::PrefsStore& store) {
    store.SetInt("Coin", 777);
    store.SetInt("Level", 5);
    store.SetInt("Low", INT32_MIN);
    store.SetFloat("Volume", 0.25f);
    store.SetFloat("Odd", -INFINITY);
    store.SetString("Name", "Bee \"queen\"");
    store.SetString("Empty", "");
}

// The input's damage, two bytes per step: what, then where.
std::string Damage(std::string text, std::string_view bytes) {
    // A trailing odd byte is ignored, and text cut to nothing ends the damage, since no position
    // is left to pick.
    for (size_t i = 0; i + 1 < bytes.size() && !text.empty(); i += 2) {
        const auto what = static_cast<uint8_t>(bytes[i]);
        // Scales the byte to the current length: in 200 characters 128 gives 100 and 255 gives
        // 199, so the position is always inside the text.
        const size_t at = static_cast<uint8_t>(bytes[i + 1]) * text.size() / 256;
        switch (what % 4) {
            case 0:
                text.resize(at);
                break;
            case 1:
                // The mask is odd and so never zero: the byte always changes.
                text[at] = static_cast<char>(text[at] ^ (what | 1));
                break;
            case 2:
                text.insert(at, 1, static_cast<char>(what));
                break;
            default: {
                // 3 turns "int" into "string" and 7 turns "float" into "int"; 15 picks "int" for
                // both and changes nothing. The search runs from the position to the end without
                // wrapping.
                const std::string from = kTypes[what % 3], to = kTypes[(what / 3 + 1) % 3];
                if (const size_t found = text.find(from, at); found != std::string::npos)
                    text.replace(found, from.size(), to);
            }
        }
    }
    return text;
}

// What an entry holds when it is one well-typed value, as the file format says.
std::optional<Value> EntryValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const Json& value = entry.begin().value();
    if (type == "int" && value.is_number_integer()) {
        // Unsigned numbers are compared as uint64_t first: 18446744073709551615 read as int64_t
        // would become -1 and pass for a valid int.
        if (value.is_number_unsigned() ? value.get<uint64_t>() > INT32_MAX
                                       : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
            return std::nullopt;
        return Value(value.get<int32_t>());
    }
    if (type == "string" && value.is_string()) return Value(value.get<std::string>());
    if (type != "float") return std::nullopt;
    // Whole numbers count as floats too, so {"float": 1} holds 1.0. A double beyond float's range
    // is no valid entry.
    if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
        return Value(static_cast<float>(value.get<double>()));
    if (value == "nan") return Value(std::nanf(""));
    if (value == "inf" || value == "-inf") return Value(value == "inf" ? INFINITY : -INFINITY);
    return std::nullopt;
}

// An entry of types a later version may know is kept as it is, not damage.
bool OfUnknownType(const Json& entry) {
    if (!entry.is_object() || entry.empty()) return false;
    for (const auto& member : entry.items())
        if (member.key() == "int" || member.key() == "float" || member.key() == "string") return false;
    return true;
}

// The entries of text that parse, and whether anything in it does not.
Values Parsed(const std::string& text, bool& damaged) {
    Values values;
    // Set before the early return, so a file that fails as a whole counts as damaged.
    damaged = true;
    Json root = Json::parse(text, nullptr, false);
    // The object test must come first, because operator[] with a key throws on other types, the
    // discarded value of a failed parse included. A missing member is added as null and fails its
    // own test.
    if (!root.is_object() || root["version"] != 1 || !root["values"].is_object()) return values;
    damaged = false;
    for (const auto& [key, entry] : root["values"].items()) {
        if (const auto value = EntryValue(entry))
            values[key] = *value;
        else
            damaged = damaged || !OfUnknownType(entry);
    }
    return values;
}

void ExpectKept(const Engine::PrefsStore& store, const Values& values, const char* when) {
    for (const auto& [key, value] : values)
        if (!PrefsValues::Same(PrefsValues::Read(store, key, value), value))
            FuzzFiles::Fail("entry '" + key + "' that parses was lost " + when);
}

}  // namespace

void PrefsDamageHarness::Run(std::string_view bytes) {
    const fs::path file = FuzzFiles::Scratch() / "prefs-damage.json";
    const std::string path = file.string();
    // Also removes backups of earlier inputs, which NewestBackup could otherwise take for this
    // one's.
    FuzzFiles::RemoveStartingWith(file);
    {
        Engine::PrefsStore store(path);
        Fill(store);
        if (!store.Save()) FuzzFiles::Fail("a save failed");
    }
    const std::string damaged = Damage(FuzzFiles::Read(file), bytes);
    FuzzFiles::Write(file, damaged);
    bool lostSomething = false;
    const Values parsed = Parsed(damaged, lostSomething);
    Engine::CaptureLogSink capture;
    {
        Engine::PrefsStore store(path);
        ExpectKept(store, parsed, "on opening");
        // Without a backup the path and so the text read are empty, which differs from any damaged
        // text that is not empty.
        if (lostSomething && FuzzFiles::Read(FuzzFiles::NewestBackup(file)) != damaged)
            FuzzFiles::Fail("a damaged file was not kept aside as it was");
        // The store writes only after a change; the extra key makes Save rewrite the damaged file.
        store.SetInt("fuzz.touch", 1);
        if (!store.Save()) FuzzFiles::Fail("a save after damage failed");
    }
    ExpectKept(Engine::PrefsStore(path), parsed, "after a save");
}

}  // namespace Tests
