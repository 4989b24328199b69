/*
 * Carries a refused identity request to its caller: the message goes to std::runtime_error for
 * what(), while the reason is kept beside it so that a handler can branch on Code().
 */
#pragma once

#include "platform/services/IdentityErrorCode.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Services
{

// A refused identity request, with its reason.
class IdentityException : public std::runtime_error
{
public:
    IdentityException(IdentityErrorCode code, const std::string& message)
        : std::runtime_error(message), _code(code)
    {
    }

    IdentityErrorCode Code() const { return _code; }

private:
    IdentityErrorCode _code;
};

} // namespace Vantrel::Platform::Services
