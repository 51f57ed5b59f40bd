#pragma once
// Text shortcuts: the part before a phrase, joining the text forms of elements.
//
//   Extensions::Before("List`1", "`");                          // "List"
//   Extensions::JoinToString(std::vector{1, 2, 3}, ", ");       // "1, 2, 3"
#include <string>
#include <string_view>

#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// The part of text before the first occurrence of phrase; the whole text when it does not occur.
std::string_view Before(std::string_view text, std::string_view phrase);

/// The elements' text forms joined with separator.
template <class Range>
std::string JoinToString(const Range& source, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& element : source) {
        if (!first) text += separator;
        first = false;
        Core::AppendValueText(text, element);
    }
    return text;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
