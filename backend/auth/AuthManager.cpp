/*
 * Signs the player in, keeps the identity token current and tells the rest of the game about both.
 * A user kept from before, an anonymous sign-in and a Google sign-in all meet in PostLoginActions,
 * which fetches a token before it announces the sign-in. Later tokens arrive through RefreshToken
 * and TakeChangedToken, and each stored token is followed by _tokenStored. Requests can finish
 * after the manager is destroyed, so the coroutines and Google callbacks hold a weak reference to
 * _alive and test it before touching members. Identity results are first brought back to the main
 * thread.
 */
#include "backend/auth/AuthManager.h"

#include "backend/auth/AuthEvent.h"
#include "backend/auth/GoogleConfig.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/ui/IAnnouncementUI.h"
#include "match/core/ui/ICommonLoadingUI.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/ICrashReporter.h"
#include "platform/services/IIdentityService.h"
#include "platform/services/IPushMessaging.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/IdentityException.h"

#include <coroutine>
#include <sstream>

namespace Vantrel::Engine
{

using Platform::Debug;
using Platform::Services::IdentityUser;

namespace
{

// How the result of an identity request came back.
struct Outcome
{
    // When this is false and failure is null, the request succeeded and the caller's value is
    // filled.
    bool cancelled = false;
    std::exception_ptr failure;
};

// Turns a thrown result into data. C++ forbids co_await inside a catch block, so callers could not
// otherwise change threads before reacting to a failure. The value is written through a reference,
// so the caller must keep it alive until the returned task has finished.
template <class T> Platform::Task<Outcome> Settle(Platform::Task<T> task, std::optional<T>& value)
{
    Outcome outcome;
    try
    {
        value = co_await task;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Kept apart from a failure because callers end quietly on a cancellation but log and
        // rethrow an error.
        outcome.cancelled = true;
    }
    catch (...)
    {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

// An exception_ptr can only be read by throwing it again. It must not be null, so callers test
// outcome.failure first.
std::string MessageOf(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
    }
    // Reached only for a thrown object that is not a std::exception.
    return "an unknown failure";
}

// Goes on in the main thread's next Tasks pump, even from the main thread: an identity result is always taken
// after the call that asked for it has returned, however fast the service answered.
class ResumeOnMainThreadLater
{
public:
    explicit ResumeOnMainThreadLater(Platform::AsyncScheduler& scheduler) : _scheduler(&scheduler) {}
    // False makes the coroutine suspend every time, so the rest always goes through the
    // scheduler's queue.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> continuation) const
    {
        _scheduler->Post([continuation] { continuation.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Platform::AsyncScheduler* _scheduler;
};

// A stream drops trailing zeros: 61.5 is logged as 61.5, where std::to_string would give
// 61.500000.
std::string Minutes(double minutes)
{
    std::ostringstream text;
    text << minutes;
    return text.str();
}

} // namespace

AuthManager::AuthManager(AuthServices services) : _services(std::move(services))
{
    // Done ahead of the headless return, so the ads service can be found in both modes.
    Platform::Services::IRewardedAds::SetInstance(&_services.Ads);
    if (_services.Headless)
    {
        // A finished task lets code that awaits the start-up go on at once; a headless run asks
        // nothing of the identity service.
        _startup = Platform::Task<void>::CompletedTask();
        return;
    }
    _startup = RunStartup();
}

AuthManager::~AuthManager()
{
    // The token and ad handlers capture this, so they must be gone before the members are.
    UnregisterIdTokenChanged();
    _services.Messaging.TokenReceived().Unsubscribe(_tokenReceivedSubscription);
    _services.Messaging.MessageReceived().Unsubscribe(_messageReceivedSubscription);
    _services.Ads.LoadFailed().Unsubscribe(_adLoadFailedSubscription);
    _services.Ads.LoadSucceeded().Unsubscribe(_adLoadSucceededSubscription);
    // Withdraws the ads service only if it is still the registered one.
    if (Platform::Services::IRewardedAds::Instance() == &_services.Ads)
    {
        Platform::Services::IRewardedAds::SetInstance(nullptr);
    }
}

std::string AuthManager::Uid() const
{
    // The separator stays without a user: user u1 on device d9 gives "u1:d9", nobody gives ":d9".
    return (_user ? _user->UserId : std::string()) + ":" + _services.DeviceId;
}

// Waits for the cloud services, hooks up messaging, restores a kept user and only then marks the
// user as initialised. The flag is set whether or not a user was found, so nothing waits for it
// forever once the services have settled.
Platform::Task<void> AuthManager::RunStartup()
{
    std::weak_ptr<int> alive = _alive;
    while (_services.CloudServices.IsInitializing())
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
        // The manager can be destroyed during any frame waited for, and the loop condition reads
        // its members.
        if (alive.expired())
        {
            co_return;
        }
    }

    auto& messaging = _services.Messaging;
    // Removing the earlier subscription first keeps one handler per event, so a message is not
    // logged twice.
    messaging.TokenReceived().Unsubscribe(_tokenReceivedSubscription);
    _tokenReceivedSubscription = messaging.TokenReceived().Subscribe(
        [](const std::string&) { Debug::Log("Received Registration Token"); });
    messaging.MessageReceived().Unsubscribe(_messageReceivedSubscription);
    _messageReceivedSubscription = messaging.MessageReceived().Subscribe(
        [](const std::string& from, const std::string& id)
        {
            Debug::Log("From: " + from);
            Debug::Log("Message ID: " + id);
        });

    if (!_services.CloudServices.IsInitialized())
    {
        Debug::LogError("Cloud services are not available: signing in is not possible");
        // Initialised without a user, so that what waits for the start-up ends ("User is null").
        _user.reset();
        _userInitialized = true;
        Debug::Log("User initialized");
        co_return;
    }

    _services.CrashReporter.SetReportUncaughtExceptionsAsFatal(true);
    if (auto kept = _services.Identity.CurrentUser())
    {
        Debug::LogWarning(kept->Email + " (" + kept->UserId + ") is signed in; refreshing token");
        // Registered before the token is fetched, so a change during the fetch is not missed.
        RegisterIdTokenChanged();
        // The kept user is the manager's user once its token is back: what waits for the start-up (Sync)
        // must find it then, not an empty user while the refresh still runs.
        Platform::Task<void> login = PostLoginActions(*kept);
        try
        {
            co_await login;
        }
        catch (...)
        {
            // Logged where it failed; the start-up ends without a user.
        }
        // The wait above may have outlived the manager, whether it ended well or by an exception.
        if (alive.expired())
        {
            co_return;
        }
    }
    else
    {
        Debug::LogWarning("not signed in");
        _user.reset();
    }
    // Set before the topic subscription, so a slow or failing subscription does not hold back code
    // that checks the flag.
    _userInitialized = true;
    Debug::Log("User initialized");

    Platform::Task<void> subscription = messaging.SubscribeAsync(GeneralTopic);
    try
    {
        co_await subscription;
        Debug::Log(std::string("Successfully subscribed to ") + GeneralTopic);
    }
    catch (...)
    {
        Debug::LogError(std::string("Subscription to ") + GeneralTopic + " failed");
    }
}

// Ends in one of three ways: a cancellation returns without an event, a failure raises SignedOut
// and is rethrown to the awaiting caller, and a success hands the user to PostLoginActions.
Platform::Task<void> AuthManager::AnonymousSignin()
{
    std::weak_ptr<int> alive = _alive;
    // Taken before the wait, since the method may be resumed on another thread afterwards.
    auto& scheduler = Platform::AsyncScheduler::Current();
    std::optional<IdentityUser> user;
    Platform::Task<Outcome> signIn = Settle(_services.Identity.SignInAnonymously(), user);
    const Outcome outcome = co_await signIn;
    // Comes before the test of alive, because the manager can also be destroyed while this step
    // waits in the queue.
    co_await ResumeOnMainThreadLater(scheduler);
    if (alive.expired())
    {
        co_return;
    }
    if (outcome.cancelled)
    {
        Debug::Log("SignInAnonymouslyAsync was canceled.");
        co_return;
    }
    if (outcome.failure)
    {
        Debug::LogError("SignInAnonymouslyAsync encountered an error: " + MessageOf(outcome.failure));
        AuthEvent::Trigger(AuthEvent::E::SignedOut);
        std::rethrow_exception(outcome.failure);
    }
    Debug::Log("User signed in anonymously: " + std::string(user->IsAnonymous ? "true" : "false") + " (" +
               user->UserId + ")");
    // Not awaited: this task can finish before the token is stored. Code that needs the token
    // should wait for the SignedIn event.
    PostLoginActions(*user).Forget();
    _services.Analytics.LogEvent("auth_anonymous_signin");
}

// The user is taken by value because a reference parameter could dangle once the coroutine
// suspends. Cancellation and a destroyed manager throw here, where RefreshToken just returns, so
// that PostLoginActions cannot go on as if a token had arrived.
Platform::Task<void> AuthManager::FetchTokenAsync(IdentityUser user)
{
    std::weak_ptr<int> alive = _alive;
    auto& scheduler = Platform::AsyncScheduler::Current();
    Debug::Log("Fetching the token of user " + user.UserId);
    std::optional<std::string> token;
    Platform::Task<Outcome> fetch = Settle(_services.Identity.GetIdToken(true), token);
    const Outcome outcome = co_await fetch;
    co_await ResumeOnMainThreadLater(scheduler);
    if (alive.expired())
    {
        throw Platform::OperationCanceledException();
    }
    if (outcome.cancelled)
    {
        Debug::Log("Fetching the token was canceled.");
        throw Platform::OperationCanceledException();
    }
    if (outcome.failure)
    {
        Debug::LogError("Fetching the token failed: " + MessageOf(outcome.failure));
        std::rethrow_exception(outcome.failure);
    }
    _token = *token;
    _user = user;
    // Raised after both token and user are set, so a listener that reads either sees the new pair.
    _tokenStored.Invoke();
    Debug::LogWarning("Token fetched for user " + user.UserId);
}

// Announces a sign-in only once its token is stored. A cancelled fetch ends without an event; any
// other fetch failure passes to whoever awaits this task, and RunStartup catches it there.
Platform::Task<void> AuthManager::PostLoginActions(IdentityUser user)
{
    std::weak_ptr<int> alive = _alive;
    Platform::Task<void> fetch = FetchTokenAsync(user);
    // The user id is set ahead of the login event, and neither waits for the token.
    _services.Analytics.SetUserId(user.UserId);
    _services.Analytics.LogEvent("login");
    try
    {
        co_await fetch;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (alive.expired())
    {
        co_return;
    }
    // Listeners of SignedIn and the ads start run inside this try. If one throws a std::exception,
    // SignedOut follows, so screens that already heard SignedIn are told to go back.
    try
    {
        CloseLoading();
        AuthEvent::Trigger(AuthEvent::E::SignedIn);
        // A second sign-in in the same run finds the ads initialised and leaves them and their
        // handlers alone.
        if (!_services.Ads.IsInitialized())
        {
            _services.Ads.Initialize();
            InitMobileAdsCallBack();
        }
    }
    catch (const std::exception& error)
    {
        AuthEvent::Trigger(AuthEvent::E::SignedOut);
        Debug::LogException(error);
        throw;
    }
    _user = user;
    Debug::LogWarning("User signed in and token refreshed successfully.");
}

// Meant to be called often: it returns early while the last refresh is recent and otherwise starts
// one without waiting for it. The caller may therefore still see the old token right after the
// call.
void AuthManager::EnsureValidToken()
{
    if (!_services.Identity.CurrentUser())
    {
        Debug::LogError("No user is currently signed in.");
        return;
    }
    const auto now = _services.UtcNow();
    // Never refreshed: as old as the earliest time, counted in floating point so that nothing overflows.
    const auto last = _lastTokenRefreshTime.value_or(std::chrono::system_clock::time_point::min());
    const double minutes = (std::chrono::duration<double>(now.time_since_epoch()) -
                            std::chrono::duration<double>(last.time_since_epoch()))
                               .count() /
                           60.0;
    // An age equal to the interval already refreshes. If the interval were 50, a refresh 2940
    // seconds ago is 49 minutes and returns, while 3000 seconds is 50 and goes on. A clock set
    // back gives a negative age and also returns.
    if (minutes < _refreshIntervalMinutes)
    {
        return;
    }
    Debug::Log("Refreshing token because it's been " + Minutes(minutes));
    try
    {
        // The result is not awaited, so a failure after the first wait does not reach this catch;
        // RefreshToken logs that one itself.
        RefreshToken().Forget();
    }
    catch (const std::exception& error)
    {
        Debug::LogError(std::string("Failed to refresh token: ") + error.what());
    }
}

// Replaces only the token and leaves the user as is. After a cancellation or a failure the
// previous token stays in use.
Platform::Task<void> AuthManager::RefreshToken()
{
    std::weak_ptr<int> alive = _alive;
    auto& scheduler = Platform::AsyncScheduler::Current();
    std::optional<std::string> token;
    Platform::Task<Outcome> fetch = Settle(_services.Identity.GetIdToken(true), token);
    const Outcome outcome = co_await fetch;
    co_await ResumeOnMainThreadLater(scheduler);
    if (alive.expired())
    {
        co_return;
    }
    if (outcome.cancelled)
    {
        Debug::Log("Refreshing the token was canceled.");
        co_return;
    }
    if (outcome.failure)
    {
        Debug::LogError("Refreshing the token failed: " + MessageOf(outcome.failure));
        std::rethrow_exception(outcome.failure);
    }
    _token = *token;
    // Moves on only after a token was stored, so a failed or cancelled refresh is tried again at
    // the next EnsureValidToken.
    _lastTokenRefreshTime = _services.UtcNow();
    _tokenStored.Invoke();
    Debug::Log("Token refreshed");
}

// The change event carries no token, so it is asked for here. The refresh time stays untouched,
// which leaves the schedule of EnsureValidToken unaffected by such changes.
Platform::Task<void> AuthManager::TakeChangedToken()
{
    std::weak_ptr<int> alive = _alive;
    auto& scheduler = Platform::AsyncScheduler::Current();
    std::optional<std::string> token;
    Platform::Task<Outcome> fetch = Settle(_services.Identity.GetIdToken(false), token);
    const Outcome outcome = co_await fetch;
    co_await ResumeOnMainThreadLater(scheduler);
    if (alive.expired())
    {
        co_return;
    }
    if (outcome.cancelled)
    {
        Debug::Log("Taking the changed token was canceled.");
        co_return;
    }
    if (outcome.failure)
    {
        Debug::LogError("Taking the changed token failed: " + MessageOf(outcome.failure));
        std::rethrow_exception(outcome.failure);
    }
    Debug::Log("Token changed");
    _token = *token;
    _tokenStored.Invoke();
}

void AuthManager::RegisterIdTokenChanged()
{
    // Dropping the earlier handler first means one change leads to one TakeChangedToken, however
    // often this is called.
    UnregisterIdTokenChanged();
    _idTokenChangedSubscription = _services.Identity.TokenChanged().Subscribe(
        [this]
        {
            // Without a current user there is no token to take.
            if (_services.Identity.CurrentUser())
            {
                TakeChangedToken().Forget();
            }
        });
}

void AuthManager::UnregisterIdTokenChanged()
{
    // Zero stands for no subscription, which makes a repeated call harmless.
    if (_idTokenChangedSubscription != 0)
    {
        _services.Identity.TokenChanged().Unsubscribe(_idTokenChangedSubscription);
        _idTokenChangedSubscription = 0;
    }
}

// Ends the identity session, then drops everything tied to the user. It raises _tokenCleared but
// no AuthEvent.
void AuthManager::SignOut()
{
    Debug::Log("AuthManager: SignOut");
    _services.Identity.SignOut();
    _user.reset();
    UnregisterIdTokenChanged();
    if (_googleAuth)
    {
        GoogleSignOut();
    }
    // The token, the headers made of it and its refresh time go with the user.
    _token.clear();
    // Without this the next user would inherit the old refresh time, and EnsureValidToken could
    // skip the first refresh.
    _lastTokenRefreshTime.reset();
    // Raised after the token is emptied, so listeners that read it no longer find the old one.
    _tokenCleared.Invoke();
    _services.Analytics.LogEvent("auth_signout");
}

void AuthManager::GoogleSignOut()
{
    Debug::Log("AuthManager: GoogleSignOut");
    // Tested here as well as in SignOut, so the method can be called on its own without a Google
    // session.
    if (_googleAuth)
    {
        _googleAuth->SignOut(true);
    }
    _googleAuth.reset();
}

void AuthManager::AppleSignin()
{
    Debug::Log("TryAppleSignin");
}

// Starts a chain of callbacks: SignIn leads to OnGoogleSignIn, GetTokens to OnGoogleTokens, and
// that to SignInWithGoogleTokens. The link flag travels through all of them and decides at the end
// whether the credential joins the current user or signs in.
void AuthManager::GoogleSignIn(const GoogleConfig& config, bool link)
{
    Platform::Services::GoogleSignInSettings settings;
    settings.GenericClientId = config.IOSClientId;
    settings.GenericCustomUriScheme = "plume.ident";
    // Windows and the other desktop settings share the one standalone client.
    settings.WindowsClientId = config.StandaloneClientId;
    settings.WindowsClientSecret = config.StandaloneClientSecret;
    settings.DesktopClientId = config.StandaloneClientId;
    settings.DesktopClientSecret = config.StandaloneClientSecret;

    // An empty factory and a factory that returns null both mean that Google is not available. The
    // assignment also lets go of an earlier attempt's object.
    _googleAuth = _services.Google ? _services.Google(settings) : nullptr;
    if (!_googleAuth)
    {
        // No Google sign-in on this platform: the attempt ends at once.
        Debug::LogError("Google sign-in is not available on this platform");
        CloseLoading();
        AuthEvent::Trigger(AuthEvent::E::SignedOut);
        Announce(FailedToSignInKey);
        return;
    }
    // A sign-in saved earlier is removed first, so that the attempt below does not start from it.
    if (_googleAuth->HasSavedSignIn())
    {
        Debug::Log("Saved auth found, signing out...");
        _googleAuth->SignOut(false);
    }
    Debug::Log("Sign in to google");
    std::weak_ptr<int> alive = _alive;
    // The callback can arrive after the manager is gone, so this is used only once alive has been
    // tested.
    _googleAuth->SignIn(false,
                        [this, alive, link](bool success, const std::string& error)
                        {
                            if (!alive.expired())
                            {
                                OnGoogleSignIn(success, error, link);
                            }
                        });
}

void AuthManager::OnGoogleSignIn(bool success, const std::string& error, bool link)
{
    Debug::Log(std::string(link ? "OnLinkCredential" : "OnSignIn") +
               " --- success: " + (success ? "True" : "False") + " error: " + error);
    // The Google object can be missing even on success, because SignOut may have released it while
    // the player was still signing in.
    if (!success || !_googleAuth)
    {
        _googleAuth.reset();
        CloseLoading();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    _googleAuth->GetTokens(
        [this, alive, link](bool ok, const std::string& failure,
                            const Platform::Services::GoogleTokenResponse& tokens)
        {
            if (!alive.expired())
            {
                OnGoogleTokens(ok, failure, tokens, link);
            }
        });
}

void AuthManager::OnGoogleTokens(bool success, const std::string& error,
                                 const Platform::Services::GoogleTokenResponse& tokens, bool link)
{
    Debug::Log(std::string(link ? "OnGetAccessTokenLink" : "OnGetAccessToken") +
               " --- success: " + (success ? "True" : "False") + " error: " + error);
    if (!success)
    {
        AuthEvent::Trigger(AuthEvent::E::SignedOut);
        Debug::LogError(error);
        return;
    }
    SignInWithGoogleTokens(tokens, link).Forget();
}

// The tokens are taken by value, so they outlive the callback that delivered them and can be moved
// into the credential.
Platform::Task<void> AuthManager::SignInWithGoogleTokens(Platform::Services::GoogleTokenResponse tokens,
                                                         bool link)
{
    std::weak_ptr<int> alive = _alive;
    auto& scheduler = Platform::AsyncScheduler::Current();
    Platform::Services::IdentityCredential credential;
    credential.ProviderId = "google.com";
    credential.IdToken = std::move(tokens.IdToken);
    credential.AccessToken = std::move(tokens.AccessToken);
    std::optional<IdentityUser> user;
    // Linking and signing in give the same kind of result, so one path below serves both.
    Platform::Task<Outcome> request =
        Settle(link ? _services.Identity.LinkWithCredential(std::move(credential))
                    : _services.Identity.SignInWithCredential(std::move(credential)),
               user);
    const Outcome outcome = co_await request;
    co_await ResumeOnMainThreadLater(scheduler);
    if (alive.expired() || outcome.cancelled)
    {
        co_return;
    }
    if (outcome.failure)
    {
        // The failure is sorted by rethrowing it into typed handlers; the reaction comes after the
        // try, so nothing it throws is swallowed by them.
        bool alreadyLinked = false;
        try
        {
            std::rethrow_exception(outcome.failure);
        }
        catch (const Platform::Services::IdentityException& error)
        {
            // The code counts only while linking. The same CredentialAlreadyInUse from a plain
            // sign-in leaves the flag false and shows the general failure message.
            alreadyLinked =
                link && error.Code() == Platform::Services::IdentityErrorCode::CredentialAlreadyInUse;
        }
        catch (...)
        {
        }
        if (alreadyLinked)
        {
            Debug::LogError("Already linked.. error : " + MessageOf(outcome.failure));
            Announce(AlreadyConnectedKey);
        }
        else
        {
            Debug::LogError(std::string(link ? "Linking" : "Signing in") +
                            " with Google failed: " + MessageOf(outcome.failure));
            Announce(FailedToSignInKey);
        }
        std::rethrow_exception(outcome.failure);
    }
    if (link)
    {
        Debug::Log("Link Succeeded");
    }
    // A linked user also goes through the login steps, which fetch a new token and raise SignedIn.
    PostLoginActions(*user).Forget();
    _services.Analytics.LogEvent(link ? "auth_google_link" : "auth_google_signin");
}

// Reports each ad load to analytics as success or fail. Old handlers are removed first, so one
// load is not counted twice.
void AuthManager::InitMobileAdsCallBack()
{
    auto& ads = _services.Ads;
    ads.LoadFailed().Unsubscribe(_adLoadFailedSubscription);
    _adLoadFailedSubscription = ads.LoadFailed().Subscribe(
        [this](const std::string&) {
            _services.Analytics.LogEvent("advertisement", {{"load_result", std::string("fail")}});
        });
    ads.LoadSucceeded().Unsubscribe(_adLoadSucceededSubscription);
    _adLoadSucceededSubscription = ads.LoadSucceeded().Subscribe(
        [this] {
            _services.Analytics.LogEvent("advertisement", {{"load_result", std::string("success")}});
        });
}

// Shows nothing when no announcement screen exists. Without a localiser the key itself is the
// text.
void AuthManager::Announce(const char* key)
{
    if (auto* popup = IAnnouncementUI::Instance())
    {
        popup->Open(_services.Localize ? _services.Localize(key) : std::string(key));
    }
}

void AuthManager::CloseLoading()
{
    // The loading screen may not exist, in which case there is nothing to close.
    if (auto* loading = ICommonLoadingUI::Instance())
    {
        loading->Close();
    }
}

} // namespace Vantrel::Engine
