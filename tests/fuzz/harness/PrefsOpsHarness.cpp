/*
 * Drives the store and a plain map side by side, with the input choosing each call. One map
 * follows every set and delete, and the other is its copy at the last successful save. A reopened
 * store is compared with that copy, and the live map then goes back to it, because changes made
 * after the save are gone.
 */
#include "tests/fuzz/harness/PrefsOpsHarness.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/harness/FuzzFiles.h"
#include "tests/fuzz/harness/PrefsValues.h"

namespace Tests {

namespace {

using Value = std::variant<int32_t, float, std::string>;
using Model = std::map<std::string, Value>;

// Reads the input front to back; past its end every read gives zeros.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _bytes(bytes) {}
    bool done() const { return _at >= _bytes.size(); }
    // The zeros past the end let a call that began near it finish with padded arguments.
    uint8_t Byte() { return _at < _bytes.size() ? static_cast<uint8_t>(_bytes[_at++]) : 0; }
    uint32_t Word() {
        uint32_t word = 0;
        // The first byte ends up highest: with only 0x12 left the word is 0x12000000.
        for (int i = 0; i < 4; ++i) word = word << 8 | Byte();
        return word;
    }
    // Mostly one of a few keys, so values get replaced and deleted; sometimes raw bytes.
    std::string Key() {
        const uint8_t pick = Byte();
        // 191 gives "k5", while 200 asks for 8 raw bytes. The raw key is shorter when the input
        // runs out, and may be empty.
        return pick < 192 ? "k" + std::to_string(pick % 6) : Text(pick % 16);
    }
    std::string Text(size_t length) {
        std::string text;
        while (text.size() < length && !done()) text += static_cast<char>(Byte());
        return text;
    }

private:
    // Only a view: the input must outlive the cursor.
    std::string_view _bytes;
    size_t _at = 0;
};

// Uses the JSON library's own check: dump() throws on a string that is not valid UTF-8.
bool IsUtf8(const std::string& text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::unique_ptr<Engine::PrefsStore> Reopen(const std::string& path, const Model& saved) {
    Engine::CaptureLogSink capture;
    auto store = std::make_unique<Engine::PrefsStore>(path);
    if (capture.Count(Engine::LogLevel::Warning) > 0) FuzzFiles::Fail("a saved file was rejected on reopen");
    for (const auto& [key, value] : saved) {
        // A key that is not UTF-8 is saved under another name, which may be one of the valid keys.
        if (!IsUtf8(key) || key.find("\xef\xbf\xbd") != std::string::npos) continue;
        // Tested before the skip below, so a key whose string is not UTF-8 must still exist, only
        // its value is not compared.
        if (!store->HasKey(key)) FuzzFiles::Fail("a saved key is missing after reopen");
        if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text)) continue;
        if (!PrefsValues::Same(PrefsValues::Read(*store, key, value), value))
            FuzzFiles::Fail("a saved value changed on reopen");
    }
    return store;
}

}  // namespace

void PrefsOpsHarness::Run(std::string_view bytes) {
    Engine::Log::SetConsoleEnabled(false);
    const std::string path = (FuzzFiles::Scratch() / "prefs-ops.json").string();
    // An earlier input in this process may have left its file, while the maps start empty.
    std::filesystem::remove(path);
    auto store = std::make_unique<Engine::PrefsStore>(path);
    Model model, saved;
    Cursor in(bytes);
    while (!in.done()) {
        switch (in.Byte() % 6) {
            case 0: {
                const std::string key = in.Key();
                const auto value = static_cast<int32_t>(in.Word());
                store->SetInt(key, value);
                model[key] = value;
                break;
            }
            case 1: {
                const std::string key = in.Key();
                const uint32_t word = in.Word();
                float value;
                // Copies the bits, so the input can reach every float, infinities and NaN
                // included: 0x7F800000 becomes infinity. Same() lets a NaN match.
                std::memcpy(&value, &word, sizeof value);
                store->SetFloat(key, value);
                model[key] = value;
                break;
            }
            case 2: {
                const std::string key = in.Key();
                const std::string value = in.Text(in.Byte() % 32);
                store->SetString(key, value);
                model[key] = value;
                break;
            }
            case 3: {
                const std::string key = in.Key();
                store->DeleteKey(key);
                model.erase(key);
                break;
            }
            case 4:
                if (!store->Save()) FuzzFiles::Fail("a save failed");
                saved = model;
                break;
            default:
                // Destroys the old store before the new one opens the file; the assignment alone
                // would have both alive at once.
                store.reset();
                store = Reopen(path, saved);
                model = saved;
                break;
        }
    }
}

}  // namespace Tests
