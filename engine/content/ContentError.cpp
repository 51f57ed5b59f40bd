/*
 * Builds the one-line text of a content error by passing file, pointer and reason through the same
 * escaper; an empty pointer prints as "(file)".
 */
#include "engine/content/ContentError.h"

#include <cstdio>

namespace Engine {

namespace {

// Reasons quote content values; raw control characters would break or cut the log line.
void AppendEscaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and pass the
        // below-0x20 test.
        const auto code = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (code < 0x20 || code == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else {
            out += ch;
        }
    }
}

}  // namespace

std::string ContentError::ToString() const {
    std::string out;
    AppendEscaped(out, file);
    out += ": ";
    AppendEscaped(out, pointer.empty() ? std::string("(file)") : pointer);
    out += ": ";
    AppendEscaped(out, reason);
    return out;
}

}  // namespace Engine
