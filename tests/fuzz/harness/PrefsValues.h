#pragma once
// Value checks the prefs harnesses share: a stored value read back with its own type, and equality
// that counts NaN as equal to NaN.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace Tests::PrefsValues {

/// Whether a and b hold the same value (NaN equals NaN).
inline bool Same(const Engine::PrefsValue& a, const Engine::PrefsValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return (std::isnan(*x) && std::isnan(*y)) || *x == *y;
    return a == b;
}

/// The value at key read with the type of like (defaults no harness stores, so a miss shows).
inline Engine::PrefsValue Read(const Engine::PrefsStore& store, const std::string& key,
                               const Engine::PrefsValue& like) {
    if (std::holds_alternative<int32_t>(like)) return store.GetInt(key, INT32_MIN + 7);
    if (std::holds_alternative<float>(like)) return store.GetFloat(key, -7.5f);
    return store.GetString(key, "\x01missing");
}

}  // namespace Tests::PrefsValues
