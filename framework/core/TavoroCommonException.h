#pragma once
// The one exception type the framework throws on misconfiguration, with its factories.
//
//   throw TavoroCommonException("No instances of " + name + " is registered! ...");
//   throw TavoroCommonException::FromArgumentOutOfRange("mod", 0, "Right-hand side ...");
#include <string>
#include <string_view>

#include "framework/core/TavoroException.h"
#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Core {

class TavoroCommonException : public TavoroException {
public:
    /// An exception with a message.
    explicit TavoroCommonException(const std::string& message) : TavoroException(message) {}
    /// An exception with a message that wraps its cause.
    TavoroCommonException(const std::string& message, std::exception_ptr inner)
        : TavoroException(message, std::move(inner)) {}

    /// "{paramName} is out of range with a value of {value}", plus "\nDetails: {details}" when details
    /// is not blank; the inner exception is an ArgumentOutOfRangeException. The caller throws it.
    template <class T>
    static TavoroCommonException FromArgumentOutOfRange(std::string_view paramName, const T& paramValue,
                                                        std::string_view details = {}) {
        return FromArgumentOutOfRangeText(paramName, ToValueText(paramValue), details);
    }
    /// FromArgumentOutOfRange with the value already in text form.
    static TavoroCommonException FromArgumentOutOfRangeText(std::string_view paramName,
                                                            const std::string& valueText,
                                                            std::string_view details);
    /// An exception whose inner exception is a NotSupportedException with the same message.
    static TavoroCommonException FromNotSupported(const std::string& message);
};

}  // namespace Brisklet::Tavoro::Common::Core
