// libFuzzer target: one input is one content file of the kind HONEY_FUZZ_KIND names (built once per kind).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harness/ContentHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tests::ContentHarness::Run(Engine::AssetKind::HONEY_FUZZ_KIND,
                               {reinterpret_cast<const char*>(data), size});
    return 0;
}
