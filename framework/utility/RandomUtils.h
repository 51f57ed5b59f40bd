#pragma once
// Random picks with exclusions and generation until a condition holds, over Engine::Random.
//
//   Utils::GetRandomIntExcept(0, 5, 2);                  // 0, 1, 3 or 4
//   Utils::GetRandomUppercaseString(4, "AEIOU");          // four consonants
//
// Calls that can never succeed (an empty range, every value excluded) throw
// TavoroCommonException instead of looping for ever.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::Utility::Utils {

/// The 26 capital letters A to Z in order.
inline constexpr std::array<char, 26> EnglishAlphabetUppercase{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I',
                                                               'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R',
                                                               'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

/// x itself.
template <class T>
T Identity(T x) {
    return x;
}

/// Calls generator until passCondition accepts the value and returns it; throws after maxAttempts draws.
template <class Pass, class Generator>
auto ConditionalGenerate(Pass passCondition, Generator generator, int maxAttempts = 1 << 20) {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        auto value = generator();
        if (passCondition(value)) return value;
    }
    throw Core::TavoroCommonException("ConditionalGenerate: no generated value passed the condition in " +
                                      std::to_string(maxAttempts) + " attempts");
}

/// A uniform integer in [minInclusive, maxExclusive) other than except.
int GetRandomIntExcept(int minInclusive, int maxExclusive, int except);
/// A uniform integer in [minInclusive, maxExclusive) not contained in except.
int GetRandomIntExcept(int minInclusive, int maxExclusive, std::span<const int> except);

/// A uniform letter of EnglishAlphabetUppercase that is not in except.
char GetRandomUppercaseEnglishLetter(std::string_view except = {});
/// length letters drawn by GetRandomUppercaseEnglishLetter(excludedLetters); "" for length <= 0.
std::string GetRandomUppercaseString(int length, std::string_view excludedLetters = {});

}  // namespace Brisklet::Tavoro::Common::Utility::Utils
