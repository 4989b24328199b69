#pragma once

#include "platform/services/IAppleSignIn.h"

namespace Vantrel::Platform::Services
{

// Apple sign-in where the platform has none (Linux): every login fails at once with this error.
class UnavailableAppleSignIn final : public IAppleSignIn
{
public:
    void LoginWithAppleId(const std::string&, std::function<void(const AppleIdCredential&)>,
                          std::function<void(const AppleSignInError&)> onError) override
    {
        if (onError)
        {
            AppleSignInError error;
            error.Code = 1001;
            error.Domain = "platform";
            error.LocalizedDescription = "Apple sign-in is not available on this platform";
            onError(error);
        }
    }
};

} // namespace Vantrel::Platform::Services
