#include "game/economy/GeneralNumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Brisklet::Game {

std::string GeneralNumberText::Format(float value) {
    constexpr int SignificantDigits = 7;
    char buffer[32];
#if __cpp_lib_to_chars >= 201611L
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, SignificantDigits);
    std::string text(buffer, result.ptr);
#else
    // The same text: general format with a precision is printf's %g (the web build's library has no
    // floating-point to_chars).
    std::snprintf(buffer, sizeof buffer, "%.*g", SignificantDigits, static_cast<double>(value));
    std::string text(buffer);
#endif
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace Brisklet::Game
