// The soak program: `soak_game [--levels N] [--sample-every N] [--seed N] [--quick]`.
// `./honey soak` runs its full form; CTest runs a bounded one.
#include <cstdio>
#include <string_view>

#include "apps/honeyvac/core/ParseNumber.h"
#include "tests/soak/SoakRun.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in a quarantine of 256 MiB, which the resident memory grows into
// over the first hundred levels; a small one lets the samples show the game's own memory. The leak
// check at exit is unchanged.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

int main(int argc, char** argv) {
    HoneyVac::SoakSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string_view value = hasValue ? argv[i + 1] : "";
        bool ok = hasValue;
        if (flag == "--levels") {
            ok = ok && HoneyVac::ParseNumber(value, settings.levels) && settings.levels > 0;
        } else if (flag == "--sample-every") {
            ok = ok && HoneyVac::ParseNumber(value, settings.sampleEvery) && settings.sampleEvery > 0;
        } else if (flag == "--quick") {
            settings.quick = true;
            ok = true;
            --i;  // takes no value
        } else if (flag == "--seed") {
            ok = ok && HoneyVac::ParseNumber(value, settings.seed);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "soak_game: bad flag or value at '%s'\n"
                         "usage: soak_game [--levels N (300)] [--sample-every N (25)] [--seed N] [--quick]\n",
                         argv[i]);
            return 2;
        }
        ++i;
    }
    return HoneyVac::SoakRun(settings).Run();
}
