#pragma once
// Reads a whole command-line value as a number, shared by the game's and the tools' flag parsers.
//
//   int levels = 0;
//   if (!HoneyVac::ParseNumber("12", levels)) ...   // levels is 12
#include <charconv>
#include <string_view>
#include <system_error>

namespace HoneyVac {

/// True when text is exactly one number of type T, stored in out; false for "", "12x", overflow.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace HoneyVac
