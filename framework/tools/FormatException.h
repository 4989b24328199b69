#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Tools
{

// A composite format text or a number's format text that the formatter cannot read, or an item that names an
// argument the call did not give.
class FormatException : public std::runtime_error
{
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Tools
