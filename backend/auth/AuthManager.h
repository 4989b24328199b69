#pragma once

#include "backend/auth/AuthServices.h"
#include "match/core/backend/IAuthManager.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/services/IdentityUser.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Engine
{

class GoogleConfig;

// Signs the player in with the identity service (anonymously, with a Google account, or links a Google
// account to the current one), keeps the signed-in user and its identity token, refreshes the token when it
// is old and announces sign-in and sign-out with AuthEvent. Made, it waits on the frame loop for the cloud
// services' check, then takes the user the identity service kept (signing it in with no screen action) and is
// initialised; a failed check leaves it initialised without a user. Token results are taken on the main
// thread; the token is never written to the log. Main thread.
class AuthManager final : public IAuthManager
{
public:
    static constexpr const char* FailedToSignInKey = "ERROR_MSG_FAILED_TO_SIGN_IN";
    static constexpr const char* AlreadyConnectedKey = "ERROR_MSG_ALREADY_CONNECTED";
    static constexpr const char* GeneralTopic = "/topics/general";

    explicit AuthManager(AuthServices services);
    ~AuthManager() override;
    AuthManager(const AuthManager&) = delete;
    AuthManager& operator=(const AuthManager&) = delete;

    std::string Uid() const override;
    bool HasSignedInUser() const override { return _user.has_value(); }
    // True in the dedicated server's build, or with a user.
    bool IsSignedIn() const { return _services.Headless || _user.has_value(); }

    const std::optional<Platform::Services::IdentityUser>& User() const { return _user; }
    bool UserInitialized() const { return _userInitialized; }
    const std::string& Token() const { return _token; }
    int RefreshIntervalMinutes() const { return _refreshIntervalMinutes; }
    void SetRefreshIntervalMinutes(int minutes) { _refreshIntervalMinutes = minutes; }
    // The start-up routine (completed at once in the dedicated server's build).
    const Platform::Task<void>& Startup() const { return _startup; }

    // Raised on the main thread when a new token is stored, and when sign-out clears it.
    Platform::Event<>& TokenStored() { return _tokenStored; }
    Platform::Event<>& TokenCleared() { return _tokenCleared; }

    Platform::Task<void> AnonymousSignin();
    // A Google sign-in (or, with `link`, a link of the Google account to the current user).
    void GoogleSignIn(const GoogleConfig& config, bool link);
    Platform::Task<void> PostLoginActions(Platform::Services::IdentityUser user);
    // Starts a forced refresh of the token when it is RefreshIntervalMinutes old or older; never waits.
    void EnsureValidToken();
    void SignOut();
    void GoogleSignOut();
    void AppleSignin();

private:
    Platform::Task<void> RunStartup();
    Platform::Task<void> FetchTokenAsync(Platform::Services::IdentityUser user);
    Platform::Task<void> RefreshToken();
    Platform::Task<void> TakeChangedToken();
    Platform::Task<void> SignInWithGoogleTokens(Platform::Services::GoogleTokenResponse tokens, bool link);
    void OnGoogleSignIn(bool success, const std::string& error, bool link);
    void OnGoogleTokens(bool success, const std::string& error,
                        const Platform::Services::GoogleTokenResponse& tokens, bool link);
    void RegisterIdTokenChanged();
    void UnregisterIdTokenChanged();
    void InitMobileAdsCallBack();
    void Announce(const char* key);
    static void CloseLoading();

    AuthServices _services;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::unique_ptr<Platform::Services::IGoogleSignIn> _googleAuth;
    std::string _token;
    std::optional<Platform::Services::IdentityUser> _user;
    bool _userInitialized = false;
    std::optional<std::chrono::system_clock::time_point> _lastTokenRefreshTime;
    int _refreshIntervalMinutes = 15;
    std::uint64_t _idTokenChangedSubscription = 0;
    std::uint64_t _tokenReceivedSubscription = 0;
    std::uint64_t _messageReceivedSubscription = 0;
    std::uint64_t _adLoadFailedSubscription = 0;
    std::uint64_t _adLoadSucceededSubscription = 0;
    Platform::Event<> _tokenStored;
    Platform::Event<> _tokenCleared;
    Platform::Task<void> _startup;
};

} // namespace Vantrel::Engine
