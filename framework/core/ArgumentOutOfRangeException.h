#pragma once
// An argument outside its allowed range, with the argument's name and value text.
#include <stdexcept>
#include <string>

namespace Brisklet::Tavoro::Common::Core {

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    /// Records the argument's name, its value as text and the message.
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue, const std::string& message)
        : std::out_of_range(message),
          _paramName(std::move(paramName)),
          _actualValue(std::move(actualValue)) {}
    /// Name of the argument.
    const std::string& ParamName() const { return _paramName; }
    /// Text of the rejected value.
    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    std::string _actualValue;
};

}  // namespace Brisklet::Tavoro::Common::Core
