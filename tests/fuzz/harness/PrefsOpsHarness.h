#pragma once
// Feeds one input to the preferences store as a sequence of calls: sets of each
// type, deletes, saves and reopens, with keys and strings that may be any bytes.
// The fuzz target and the regression replay test share it.
//
//   Tests::PrefsOpsHarness::Run(bytes);   // aborts on a broken promise
//
// Every save succeeds, a reopen never warns, and a reopened store holds what the
// last save wrote: each key that is valid UTF-8 with the value it was given
// (other bytes are saved as U+FFFD, so keys that are not UTF-8, or that hold
// U+FFFD and so may meet one, and strings that are not UTF-8 are not compared).
#include <string_view>

namespace Tests {

class PrefsOpsHarness {
public:
    /// Runs the calls that bytes spell out and checks the promises above.
    static void Run(std::string_view bytes);
};

}  // namespace Tests
