#pragma once
// An operation that is not supported in the situation it was asked for.
#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::Common::Core {

class NotSupportedException : public std::logic_error {
public:
    /// An exception with the given message.
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Brisklet::Tavoro::Common::Core
