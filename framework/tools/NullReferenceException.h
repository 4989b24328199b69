#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// An absent object or callable was used.
class NullReferenceException : public std::runtime_error
{
public:
    explicit NullReferenceException(
        const std::string& message = "Object reference not set to an instance of an object.")
        : std::runtime_error(message)
    {
    }
};

} // namespace Vantrel::Tools
