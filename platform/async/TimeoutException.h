#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Platform
{

// The failure of a wait whose time limit ran out. Not a cancellation.
class TimeoutException : public std::runtime_error
{
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
    explicit TimeoutException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Platform
