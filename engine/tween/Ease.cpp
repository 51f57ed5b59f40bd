/*
 * Finds an ease's member name in a table indexed by its enum value.
 */
#include "engine/tween/Ease.h"

namespace Engine::Easing {

const char* Name(Ease ease) {
    // The names must follow the order of Ease (4 is InQuad); a name left out would shift those
    // after it and leave a null last entry.
    static constexpr const char* names[EaseCount] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
    int index = static_cast<int>(ease);
    return index >= 0 && index < EaseCount ? names[index] : "Unknown";
}

}  // namespace Engine::Easing
