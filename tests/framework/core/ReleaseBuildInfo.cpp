// Compiles the information macro as a release build sees it.
#undef HONEY_DEVELOPMENT_BUILD
#define HONEY_DEVELOPMENT_BUILD 0
#include <string>

#include "framework/core/DebugLogger.h"

int TavoroDebugInfoArgumentsEvaluatedInRelease() {
    int evaluated = 0;
    TAVORO_DEBUG_INFO((++evaluated, std::string("release line")));
    return evaluated;
}
