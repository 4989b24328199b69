#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

// An account state the account model cannot take over; the message names the field at fault.
class UserStateConversionError : public std::runtime_error
{
public:
    explicit UserStateConversionError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Engine
