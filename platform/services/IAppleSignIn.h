#pragma once

#include "platform/services/AppleIdCredential.h"
#include "platform/services/AppleSignInError.h"

#include <functional>
#include <string>

namespace Vantrel::Platform::Services
{

// The Apple sign-in package: a login with an Apple ID asking for the full name and the e-mail, with a nonce
// (the SHA-256 form) and no state. The callbacks run on the main thread.
class IAppleSignIn
{
public:
    virtual ~IAppleSignIn() = default;

    virtual void LoginWithAppleId(const std::string& nonce,
                                  std::function<void(const AppleIdCredential&)> onSuccess,
                                  std::function<void(const AppleSignInError&)> onError) = 0;
};

} // namespace Vantrel::Platform::Services
