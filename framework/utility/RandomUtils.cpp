/*
 * Draws random integers and letters while honouring exclusions, in two ways. Integers are drawn
 * again until one is allowed, which needs a check beforehand that such a value exists. Letters are
 * filtered first and then drawn once from what is left.
 */
#include "framework/utility/RandomUtils.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Brisklet::Tavoro::Common::Utility::Utils {

namespace {

bool Contains(std::span<const int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Throws when no value of [min, max) escapes except. Only a range no larger than the exclusion
// list can be fully excluded, so larger ranges need no scan.
void RequireAdmissible(int minInclusive, int maxExclusive, std::span<const int> except) {
    // Widened before subtracting, since the span of two ints can exceed int. For [0, 5) without 2,
    // 5 > 1 settles it; [0, 2) without {0, 0} needs the scan, which finds 1. An empty range skips
    // the scan and throws.
    long long size = static_cast<long long>(maxExclusive) - minInclusive;
    bool admissible = size > static_cast<long long>(except.size());
    for (long long v = minInclusive; !admissible && v < maxExclusive; ++v)
        admissible = !Contains(except, static_cast<int>(v));
    if (!admissible)
        throw Core::TavoroCommonException("GetRandomIntExcept: no admissible value in [" +
                                          std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) +
                                          ")");
}

}  // namespace

int GetRandomIntExcept(int minInclusive, int maxExclusive, int except) {
    return GetRandomIntExcept(minInclusive, maxExclusive, std::span<const int>(&except, 1));
}

int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except) {
    RequireAdmissible(minInclusive, maxExclusive, except);
    // Redrawing keeps the allowed values equally likely, and the check above ensures there is one
    // to hit.
    for (;;) {
        int value = Engine::Random::Range(minInclusive, maxExclusive);
        if (!Contains(except, value)) return value;
    }
}

char GetRandomUppercaseEnglishLetter(std::string_view except) {
    std::array<char, 26> letters{};
    int count = 0;
    // Packs the allowed letters at the front: excluding "AEIOU" leaves count at 21, so the draw
    // covers indexes 0 to 20.
    for (char letter : EnglishAlphabetUppercase)
        if (except.find(letter) == std::string_view::npos) letters[count++] = letter;
    if (count == 0)
        throw Core::TavoroCommonException("GetRandomUppercaseEnglishLetter: every letter is excluded");
    return letters[Engine::Random::Range(0, count)];
}

std::string GetRandomUppercaseString(int length, std::string_view excludedLetters) {
    std::string text;
    // Each letter is drawn independently, so repeats can occur.
    for (int i = 0; i < length; ++i) text += GetRandomUppercaseEnglishLetter(excludedLetters);
    return text;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Utils
