#pragma once
// How a looping tween starts its next loop.
#include <cstdint>

namespace Engine {

enum class LoopType : uint8_t {
    Restart,  ///< jumps back to the start values
    Yoyo,     ///< plays backwards, then forwards again
};

}  // namespace Engine
