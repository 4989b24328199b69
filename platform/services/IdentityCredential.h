#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// What a sign-in provider hands over to sign in with or to link to the current user: the provider's id
// ("google.com", "apple.com") and its tokens. Secrets: never logged.
struct IdentityCredential
{
    std::string ProviderId;
    std::string IdToken;
    std::string AccessToken;
    std::string RawNonce;
    std::string AuthorizationCode;
};

} // namespace Vantrel::Platform::Services
