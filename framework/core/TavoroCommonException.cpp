/*
 * Builds exceptions that carry one message twice, in the outer exception and in a more specific
 * inner one, and returns them for the caller to throw.
 */
#include "framework/core/TavoroCommonException.h"

#include <algorithm>
#include <cctype>

#include "framework/core/ArgumentOutOfRangeException.h"
#include "framework/core/NotSupportedException.h"

namespace Brisklet::Tavoro::Common::Core {

namespace {
// Empty text counts as blank, which covers the default details argument. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

TavoroCommonException TavoroCommonException::FromArgumentOutOfRangeText(std::string_view paramName,
                                                                        const std::string& valueText,
                                                                        std::string_view details) {
    std::string message = std::string(paramName) + " is out of range with a value of " + valueText;
    if (!IsBlank(details)) message += "\nDetails: " + std::string(details);
    // Captures the inner exception without throwing it here; rethrowing the pointer recovers its
    // concrete type.
    auto inner =
        std::make_exception_ptr(ArgumentOutOfRangeException(std::string(paramName), valueText, message));
    return TavoroCommonException(message, inner);
}

TavoroCommonException TavoroCommonException::FromNotSupported(const std::string& message) {
    return TavoroCommonException(message, std::make_exception_ptr(NotSupportedException(message)));
}

}  // namespace Brisklet::Tavoro::Common::Core
