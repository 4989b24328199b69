#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// The operation is not valid for the object's current state (an empty sequence asked for its first element).
class InvalidOperationException : public std::logic_error
{
public:
    explicit InvalidOperationException(
        const std::string& message = "Operation is not valid due to the current state of the object.")
        : std::logic_error(message)
    {
    }
};

} // namespace Vantrel::Tools
