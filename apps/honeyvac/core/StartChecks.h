#pragma once
// The command line's paths and sizes, checked before anything starts: a folder or file the run could
// not use stops it at once with a message that names the flag and the reason (the game exits with 2),
// instead of after every frame has run.
//
//   if (auto problem = HoneyVac::StartChecks::Problem(settings)) { print *problem; return 2; }
#include <optional>
#include <string>

#include "apps/honeyvac/core/AppSettings.h"

namespace HoneyVac::StartChecks {

/// Largest window or screenshot side: a frame buffer of 4096 x 4096 already takes 64 MiB per copy.
constexpr int MaxWindowSide = 4096;

/// Why settings can't run: an assets path that is no readable folder, a screenshot or preferences
/// file that can't be written; nothing when they can. Caps a larger window to MaxWindowSide a side,
/// saying so on stderr.
std::optional<std::string> Problem(AppSettings& settings);

}  // namespace HoneyVac::StartChecks
