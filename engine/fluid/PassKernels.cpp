/*
 * Picks the table of neighbour loops: eight lanes if the caller allows them, the processor reports
 * AVX2 and FMA, and that table was compiled; otherwise four.
 */
#include "engine/fluid/PassKernels.h"

#include "engine/fluid/Lanes4.h"
#include "engine/fluid/NeighbourLoops.h"

namespace Engine::Fluid {

namespace {
constexpr PassKernels kNarrow = MakePassKernels<Lanes4>();

bool ProcessorRunsWideLanes() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}
}  // namespace

const PassKernels& PassKernels::ForThisMachine(bool allowWide) {
    // Decided once per process, whatever allowWide says; the processor test comes first so the
    // wide code is not entered without its instructions.
    static const PassKernels* const wide = ProcessorRunsWideLanes() ? WidePassKernels() : nullptr;
    return allowWide && wide ? *wide : kNarrow;
}

}  // namespace Engine::Fluid
