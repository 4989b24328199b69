#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// What an Apple ID login hands back. Secrets: never logged.
struct AppleIdCredential
{
    std::string User;
    std::string IdentityToken;     // UTF-8 text
    std::string AuthorizationCode; // UTF-8 text
    std::string FullName;
    std::string Email;
};

} // namespace Vantrel::Platform::Services
