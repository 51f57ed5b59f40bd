#pragma once
// The one text form of numbers in logs, member summaries and messages: integers in decimal, floats
// as the shortest decimal that reads back as the same value (of the same width).
//
//   std::string text;
//   Engine::AppendNumberText(text, 0.1f);        // "0.1", not "0.100000001"
//   Engine::AppendNumberText(text, 12345678);    // "12345678"
//   Engine::AppendFloatsText(text, &v.x, 3);     // "(1, 2.5, 0)"
#include <charconv>
#include <concepts>
#include <string>
#include <type_traits>

namespace Engine {

/// Appends the shortest decimal text that reads back as the same double.
void AppendNumberText(std::string& out, double value);
/// Appends the shortest decimal text that reads back as the same 32-bit float.
void AppendNumberText(std::string& out, float value);
namespace NumberTextDetail {
template <class I>
concept Integer = std::integral<I> && !std::is_same_v<I, bool>;
}  // namespace NumberTextDetail

/// Appends an integer in decimal.
template <NumberTextDetail::Integer I>
void AppendNumberText(std::string& out, I value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}
/// Appends count floats, comma-separated inside parentheses.
void AppendFloatsText(std::string& out, const float* values, int count);

}  // namespace Engine
