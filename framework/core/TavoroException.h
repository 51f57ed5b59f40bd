#pragma once
// Abstract base of the framework's exceptions: a message and an optional inner exception.
#include <exception>
#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::Common::Core {

class TavoroException : public std::runtime_error {
public:
    /// The exception that caused this one, or an empty pointer.
    const std::exception_ptr& InnerException() const { return _inner; }

protected:
    /// An exception with a message and no inner exception.
    explicit TavoroException(const std::string& message) : std::runtime_error(message) {}
    /// An exception with a message that wraps the exception that caused it.
    TavoroException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

private:
    std::exception_ptr _inner;
};

}  // namespace Brisklet::Tavoro::Common::Core
