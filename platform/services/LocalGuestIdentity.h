#pragma once

#include "platform/services/IIdentityService.h"

#include <filesystem>
#include <memory>

namespace Vantrel::Platform::Services
{

// The player's identity on Linux, where no identity provider exists: a guest. The guest's user id (28
// random characters, drawn once) and whether the guest is signed in are kept in a file of the data folder,
// so a relaunch finds the user again and a sign-out followed by a sign-in keeps the account. Anonymous
// sign-in always succeeds; credential sign-in and linking fail with ProviderUnavailable. Identity tokens are
// "guest.<user id>.<32 random characters>", a new one on each forced refresh, accepted by the local services.
// A guest token proves nothing: anyone who knows a user id can make one. It is no security boundary.
//
// Tasks complete on the scheduler's pool; TokenChanged is raised on the main thread.
class LocalGuestIdentity final : public IIdentityService
{
public:
    static constexpr const char* FileName = "guest_identity.json";

    // Reads the kept guest from `folder` (a missing or unreadable file: nobody signed in).
    explicit LocalGuestIdentity(std::filesystem::path folder);
    ~LocalGuestIdentity() override;
    LocalGuestIdentity(const LocalGuestIdentity&) = delete;
    LocalGuestIdentity& operator=(const LocalGuestIdentity&) = delete;

    std::optional<IdentityUser> CurrentUser() const override;
    Task<IdentityUser> SignInAnonymously() override;
    Task<IdentityUser> SignInWithCredential(IdentityCredential credential) override;
    Task<IdentityUser> LinkWithCredential(IdentityCredential credential) override;
    Task<std::string> GetIdToken(bool forceRefresh) override;
    void SignOut() override;
    Event<>& TokenChanged() override;

    // Whether a text has the form of a guest token for `userId`.
    static bool IsGuestToken(std::string_view token, std::string_view userId);

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Vantrel::Platform::Services
