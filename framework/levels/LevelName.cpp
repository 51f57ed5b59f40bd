/*
 * Formats a level index as text; a negative index keeps its minus sign.
 */
#include "framework/levels/LevelName.h"

namespace Brisklet::Tavoro::Common::Utility::Utils {

std::string GetLevelName(int levelIndex) {
    return "Level_" + std::to_string(levelIndex);
}

}  // namespace Brisklet::Tavoro::Common::Utility::Utils
