/*
 * Turns a float into short text with std::to_chars, which ignores the locale, then capitalises the
 * exponent mark.
 */
#include "game/economy/GeneralNumberText.h"

#include <algorithm>
#include <charconv>

namespace Brisklet::Game {

std::string GeneralNumberText::Format(float value) {
    constexpr int SignificantDigits = 7;
    // Seven digits with sign, point and exponent need at most 13 characters.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, SignificantDigits);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace Brisklet::Game
