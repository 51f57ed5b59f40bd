/*
 * Finds the phrase and returns a view into the caller's characters, so their storage must outlive
 * the result.
 */
#include "framework/utility/TextExtensions.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

std::string_view Before(std::string_view text, std::string_view phrase) {
    size_t at = text.find(phrase);
    return at == std::string_view::npos ? text : text.substr(0, at);
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
