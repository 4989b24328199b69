#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

// A backend call that needs a signed-in user found none.
class AuthenticationException : public std::runtime_error
{
public:
    AuthenticationException() : std::runtime_error("User is null") {}
    explicit AuthenticationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Engine
