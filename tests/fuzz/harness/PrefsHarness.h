#pragma once
// Feeds one input to the preferences store as its file, then as damage done on disk to a file the
// store saved: the fuzz target and the regression replay test share it.
//
//   Tests::PrefsHarness::Run(bytes);   // aborts on a broken promise
//
// Whatever the bytes, opening must not crash. A file the store rejects whole must have been moved
// aside unchanged under a backup name; a file with bad entries must have been copied aside unchanged.
// Either way the store's next save and reopen are clean, and a file the store wrote survives a save
// and a reopen unchanged. The damage pass (PrefsDamageHarness) checks that no entry that still parses
// is lost.
#include <string_view>

namespace Tests {

class PrefsHarness {
public:
    /// Runs both passes over bytes and checks the promises above; true when the file was accepted as it is.
    static bool Run(std::string_view bytes);
};

}  // namespace Tests
