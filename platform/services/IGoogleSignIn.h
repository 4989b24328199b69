#pragma once

#include "platform/services/GoogleSignInSettings.h"
#include "platform/services/GoogleTokenResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{

// One Google sign-in attempt of the Google sign-in library. Its callbacks run on the main thread.
class IGoogleSignIn
{
public:
    using SignInCallback = std::function<void(bool success, const std::string& error)>;
    using TokenCallback =
        std::function<void(bool success, const std::string& error, const GoogleTokenResponse&)>;

    virtual ~IGoogleSignIn() = default;

    // Whether a Google sign-in of an earlier run is kept.
    virtual bool HasSavedSignIn() const = 0;
    virtual void SignOut(bool revokeAccess) = 0;
    virtual void SignIn(bool caching, SignInCallback callback) = 0;
    virtual void GetTokens(TokenCallback callback) = 0;
};

// Makes the sign-in object of one attempt from its settings.
using GoogleSignInFactory = std::function<std::unique_ptr<IGoogleSignIn>(const GoogleSignInSettings&)>;

} // namespace Vantrel::Platform::Services
