// libFuzzer target: one input is a sequence of calls on the preferences store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harness/PrefsOpsHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tests::PrefsOpsHarness::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
