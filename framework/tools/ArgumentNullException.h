#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// A required argument was absent; ParamName() names it.
class ArgumentNullException : public std::invalid_argument
{
public:
    explicit ArgumentNullException(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName))
    {
    }

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Vantrel::Tools
