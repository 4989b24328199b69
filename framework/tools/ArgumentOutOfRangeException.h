#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// An argument lies outside the values the operation accepts.
class ArgumentOutOfRangeException : public std::out_of_range
{
public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')\nActual value was " + actualValue +
                            "."),
          _message(message), _paramName(std::move(paramName)), _actualValue(std::move(actualValue))
    {
    }

    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }
    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _message;
    std::string _paramName;
    std::string _actualValue;
};

} // namespace Vantrel::Tools
