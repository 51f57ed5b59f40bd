/*
 * Stores the input as a preferences file, opens it and, if it was accepted, opens the saved result
 * again to compare the two texts. A warning captured while the store is open is what marks a file
 * as rejected.
 */
#include "tests/fuzz/harness/PrefsHarness.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/harness/FuzzFiles.h"

namespace Tests {

namespace fs = std::filesystem;

namespace {

// Opens the store at path and counts its warnings.
int OpenCountingWarnings(const std::string& path) {
    // Must exist before the store, or warnings from its constructor would be missed.
    Engine::CaptureLogSink capture;
    Engine::PrefsStore store(path);
    if (capture.Count(Engine::LogLevel::Warning) == 0 && !store.Save())
        FuzzFiles::Fail("an accepted file could not be saved");
    return capture.Count(Engine::LogLevel::Warning);
}

}  // namespace

bool PrefsHarness::Run(std::string_view bytes) {
    Engine::Log::SetConsoleEnabled(false);
    const fs::path file = FuzzFiles::Scratch() / "prefs.json";
    const std::string path = file.string(), aside = path + ".corrupt";
    // A copy left by an earlier input could otherwise pass for this one's.
    fs::remove(aside);
    FuzzFiles::Write(file, bytes);
    if (OpenCountingWarnings(path) > 0) {
        if (fs::exists(file) || FuzzFiles::Read(aside) != bytes)
            FuzzFiles::Fail("a rejected file was not moved aside unchanged");
        return false;
    }
    // The comparison starts from the store's own text, since an accepted input may be formatted
    // differently.
    const std::string first = FuzzFiles::Read(file);
    if (OpenCountingWarnings(path) > 0) FuzzFiles::Fail("the store's own file was rejected:\n" + first);
    const std::string second = FuzzFiles::Read(file);
    if (first != second)
        FuzzFiles::Fail("a save and reopen changed the file:\n" + first + "\n---\n" + second);
    return true;
}

}  // namespace Tests
