#pragma once
// Damages, as the input spells out, a preferences file the store saved (cuts it short, flips bytes,
// inserts bytes, swaps an entry's type name) and reopens it: every entry that still parses keeps its
// value, also after the store's next save, and a file that lost anything is kept aside as it was.
// Part of the fuzz_prefs_file target (PrefsHarness).
//
//   Tests::PrefsDamageHarness::Run(bytes);   // aborts on a broken promise
#include <string_view>

namespace Tests {

class PrefsDamageHarness {
public:
    /// Saves a store of every value type, damages its file by bytes and checks the promise above.
    static void Run(std::string_view bytes);
};

}  // namespace Tests
