/*
 * Forwards framework log lines to the engine's log; Info does so only in development builds,
 * warnings and errors in every build.
 */
#include "framework/core/DebugLogger.h"

#include "engine/core/Log.h"

namespace Brisklet::Tavoro::Common::Core {

void DebugLogger::Info(std::string_view str) {
#if HONEY_DEVELOPMENT_BUILD
    Engine::Log::Info(str);
#else
    // Marks the parameter as used, which avoids an unused-parameter warning.
    static_cast<void>(str);
#endif
}

void DebugLogger::Warning(std::string_view str) {
    Engine::Log::Warning(str);
}

void DebugLogger::Error(std::string_view str) {
    Engine::Log::Error(str);
}

}  // namespace Brisklet::Tavoro::Common::Core
