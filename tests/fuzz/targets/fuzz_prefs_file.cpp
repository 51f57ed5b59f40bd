// libFuzzer target: one input is the whole preferences file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harness/PrefsHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tests::PrefsHarness::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
