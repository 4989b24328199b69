#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// The client settings a Google sign-in is made with. The ids and secrets are the deployment's.
struct GoogleSignInSettings
{
    std::string GenericClientId;
    std::string GenericCustomUriScheme;
    std::string WindowsClientId;
    std::string WindowsClientSecret;
    std::string WindowsCustomUriScheme;
    std::string DesktopClientId;
    std::string DesktopClientSecret;
};

} // namespace Vantrel::Platform::Services
