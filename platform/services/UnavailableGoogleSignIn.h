#pragma once

#include "platform/services/IGoogleSignIn.h"

namespace Vantrel::Platform::Services
{

// Google sign-in where the platform has none (Linux): nothing is kept, and every sign-in and token request
// fails with UnavailableGoogleSignIn::Error, at once, on the calling (main) thread.
class UnavailableGoogleSignIn final : public IGoogleSignIn
{
public:
    static constexpr const char* Error = "Google sign-in is not available on this platform";

    bool HasSavedSignIn() const override { return false; }
    void SignOut(bool) override {}
    void SignIn(bool, SignInCallback callback) override
    {
        if (callback)
        {
            callback(false, Error);
        }
    }
    void GetTokens(TokenCallback callback) override
    {
        if (callback)
        {
            callback(false, Error, GoogleTokenResponse{});
        }
    }
};

} // namespace Vantrel::Platform::Services
