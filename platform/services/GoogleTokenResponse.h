#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// The tokens of a finished Google sign-in. Secrets: never logged.
struct GoogleTokenResponse
{
    std::string IdToken;
    std::string AccessToken;
};

} // namespace Vantrel::Platform::Services
