#pragma once
// The name of a level by its index, as level events report it: "Level_0", "Level_12".
#include <string>

namespace Brisklet::Tavoro::Common::Utility::Utils {

/// "Level_{levelIndex}", for example Level_3 (and Level_-1 before any load).
std::string GetLevelName(int levelIndex);

}  // namespace Brisklet::Tavoro::Common::Utility::Utils
