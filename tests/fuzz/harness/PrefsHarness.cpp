/*
 * Run takes the input through two rounds of opening, touching and saving. A warning in the first
 * round means the input was rejected, and the newest backup must then equal it byte for byte. The
 * second round starts from a file the store itself wrote, so there a warning is a failure.
 */
#include "tests/fuzz/harness/PrefsHarness.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/harness/FuzzFiles.h"
#include "tests/fuzz/harness/PrefsDamageHarness.h"

namespace Tests {

namespace fs = std::filesystem;

namespace {

// Opens the store at path, counts its warnings and saves it with a change made and taken back (the
// store writes only when something changed).
int OpenCountingWarnings(const std::string& path) {
    // Made before the store, so that warnings logged while opening are counted too.
    Engine::CaptureLogSink capture;
    Engine::PrefsStore store(path);
    if (!store.SavingOff().empty()) FuzzFiles::Fail("saving went off: " + store.SavingOff());
    store.SetInt("fuzz.touch", 1);
    store.DeleteKey("fuzz.touch");
    if (!store.Save()) FuzzFiles::Fail("a save failed");
    return capture.Count(Engine::LogLevel::Warning);
}

}  // namespace

bool PrefsHarness::Run(std::string_view bytes) {
    Engine::Log::SetConsoleEnabled(false);
    const fs::path file = FuzzFiles::Scratch() / "prefs.json";
    const std::string path = file.string();
    FuzzFiles::RemoveStartingWith(file);
    FuzzFiles::Write(file, bytes);
    const bool rejected = OpenCountingWarnings(path) > 0;
    if (rejected && FuzzFiles::Read(FuzzFiles::NewestBackup(file)) != bytes)
        FuzzFiles::Fail("a rejected file was not kept aside unchanged");
    const std::string first = FuzzFiles::Read(file);
    if (OpenCountingWarnings(path) > 0) FuzzFiles::Fail("the store's own file was rejected:\n" + first);
    const std::string second = FuzzFiles::Read(file);
    // Compares two files the store wrote, not the input, whose layout the first save may change.
    if (first != second)
        FuzzFiles::Fail("a save and reopen changed the file:\n" + first + "\n---\n" + second);
    PrefsDamageHarness::Run(bytes);
    return !rejected;
}

}  // namespace Tests
