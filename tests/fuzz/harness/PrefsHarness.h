#pragma once
// Feeds one input to the preferences store as its file: the fuzz target and the
// regression replay test share it.
//
//   Tests::PrefsHarness::Run(bytes);   // aborts on a broken promise
//
// Whatever the bytes, opening must not crash. A file the store accepts (no
// warning) must survive a save and a reopen unchanged: the second save writes
// the same text as the first and reopening it warns of nothing. A file the store
// rejects must have been moved aside as "<file>.corrupt".
#include <string_view>

namespace Tests {

class PrefsHarness {
public:
    /// Opens a store on a file holding bytes and checks the promises above; true when it was accepted.
    static bool Run(std::string_view bytes);
};

}  // namespace Tests
