/*
 * Appends numbers, float tuples and object names to the caller's string, keeping what it already
 * holds.
 */
#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Core {

namespace {
template <class F>
void AppendShortest(std::string& out, F value) {
    // The shortest form of a double needs at most 24 characters, so the conversion always fits.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}
}  // namespace

void AppendNumberText(std::string& out, double value) {
    AppendShortest(out, value);
}

// Kept apart from double because widening 0.1f first would print 0.10000000149011612.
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

void AppendObjectText(std::string& out, const Engine::Object* object) {
    if (object) out += object->name();
}

}  // namespace Brisklet::Tavoro::Common::Core
