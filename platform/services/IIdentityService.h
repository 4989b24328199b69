#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/services/IdentityCredential.h"
#include "platform/services/IdentityUser.h"

#include <optional>
#include <string>

namespace Vantrel::Platform::Services
{

// The identity service the player signs in with. It keeps the signed-in user across runs. Its tasks complete
// on a worker thread, never the main thread: the caller goes back to the main thread itself. Failures are
// IdentityException. TokenChanged is raised on the main thread (in the scheduler's next Tasks pump) when the
// user signs in or out and when a new identity token is made.
class IIdentityService
{
public:
    virtual ~IIdentityService() = default;

    // The signed-in user (kept from an earlier run, or signed in since); none when nobody is. Any thread.
    virtual std::optional<IdentityUser> CurrentUser() const = 0;

    virtual Task<IdentityUser> SignInAnonymously() = 0;
    virtual Task<IdentityUser> SignInWithCredential(IdentityCredential credential) = 0;
    // Links the credential to the current user; CredentialAlreadyInUse when another account holds it.
    virtual Task<IdentityUser> LinkWithCredential(IdentityCredential credential) = 0;
    // The current user's identity token: the one held unless `forceRefresh` or none is held yet.
    virtual Task<std::string> GetIdToken(bool forceRefresh) = 0;
    virtual void SignOut() = 0;

    virtual Event<>& TokenChanged() = 0;
};

} // namespace Vantrel::Platform::Services
