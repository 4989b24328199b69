#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// An argument holds a value the operation does not accept; ParamName() names it (may be empty).
class ArgumentException : public std::invalid_argument
{
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          _message(message), _paramName(std::move(paramName))
    {
    }

    // The message without the parameter part.
    const std::string& Message() const { return _message; }
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _message;
    std::string _paramName;
};

} // namespace Vantrel::Tools
