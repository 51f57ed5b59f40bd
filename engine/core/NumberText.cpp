#include "engine/core/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {
template <class F>
void AppendShortest(std::string& out, F value) {
    char buffer[32];
#if __cpp_lib_to_chars >= 201611L
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
#else
    // A standard library without floating-point to_chars (the web build's): the fewest digits that
    // read back as the same value.
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(std::strtod(buffer, nullptr)) == value || digits >= 17 || value != value) break;
    }
    out.append(buffer);
#endif
}
}  // namespace

void AppendNumberText(std::string& out, double value) {
    AppendShortest(out, value);
}

void AppendNumberText(std::string& out, float value) {
    AppendShortest(out, value);
}

void AppendFloatsText(std::string& out, const float* values, int count) {
    out += '(';
    for (int i = 0; i < count; ++i) {
        if (i) out += ", ";
        AppendShortest(out, values[i]);
    }
    out += ')';
}

}  // namespace Engine
