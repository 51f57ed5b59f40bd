#include "framework/core/ModuloNonNegative.h"

#include <cmath>
#include <cstdlib>

#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

namespace {
constexpr std::string_view kZeroModDetails = "Right-hand side operand a modulo operation cannot be 0.";
}

int ModuloNonNegative(int num, int mod) {
    if (mod == 0) throw Core::TavoroCommonException::FromArgumentOutOfRange("mod", mod, kZeroModDetails);
    // In 64 bits so that |INT_MIN| and the sum cannot overflow.
    long long m = mod;
    // For -7 and 5: -7 % 5 is -2, the sum is 3, the result 3.
    return static_cast<int>((std::llabs(m) + num % m) % m);
}

float ModuloNonNegative(float num, float mod) {
    if (mod == 0.0f) throw Core::TavoroCommonException::FromArgumentOutOfRange("mod", mod, kZeroModDetails);
    // Adding |mod| first would overflow near the float maximum; fmod itself is exact.
    const float size = std::fabs(mod);
    float remainder = std::fmod(num, size);
    if (remainder < 0.0f) remainder += size;
    // A tiny negative remainder rounds up to |mod| itself, which is the same place as 0.
    return remainder < size ? remainder : 0.0f;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
