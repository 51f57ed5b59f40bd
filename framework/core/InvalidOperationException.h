#pragma once
// An operation that cannot run in the object's current state (an empty sequence, an empty list).
#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::Common::Core {

class InvalidOperationException : public std::logic_error {
public:
    /// An exception with the given message.
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Brisklet::Tavoro::Common::Core
