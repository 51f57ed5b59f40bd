/*
 * Keeps one process-wide generator that every draw advances, so results depend on the seed and on
 * the order of calls. Without seeding, it starts from fixed words and repeats the same sequence
 * each run.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {

// xoshiro128** seeded by splitmix64: small, fast and identical everywhere.
struct Generator {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};

    void Seed(uint64_t seed) {
        for (uint32_t& word : s) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<uint32_t>(z ^ (z >> 31));
        }
    }

    // k must stay within 1 to 31, since a shift by 32 is undefined.
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Shared().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range consumes no draw, so the sequence doesn't advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, so even INT_MIN to INT_MAX doesn't overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift; the bias is below 2^-32 per draw for game-sized ranges.
    uint64_t scaled = static_cast<uint64_t>(Shared().Next()) * span;
    // For Range(1, 7) the span is 6; a draw of 0x80000000 scales to 3 * 2^32, giving 1 + 3 = 4.
    return static_cast<int>(minInclusive + static_cast<int64_t>(scaled >> 32));
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly; dividing by 16777215 makes 1 reachable.
    return static_cast<float>(Shared().Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
