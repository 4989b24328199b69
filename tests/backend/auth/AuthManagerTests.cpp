/*
 * Runs a real AuthManager over a LocalGuestIdentity through start-up, anonymous sign-in, token
 * refresh, relaunch, sign-out and a Google sign-in that cannot succeed. The usual path is to start
 * the manager, step frames until UserInitialized(), act, then step again until an event, a task or
 * a counter shows the result. Checks made with no frame in between pin what has to happen within
 * the call itself. A second Start() on the same folder plays the relaunch; the event list runs on
 * across it, so those tests clear it first.
 */
#include "AuthFixture.h"

#include "backend/auth/GoogleConfig.h"
#include "tests/support/async/HeldPool.h"

#include <fstream>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Services::LocalGuestIdentity;

TEST_F(AuthFixture, AFirstLaunchHasNoUserUntilTheAnonymousSignInThenHoldsItsGuestToken)
{
    auto& auth = Start();
    // UserInitialized() tells that the start-up has ended, not that somebody is signed in: here it
    // turns true while HasSignedInUser() is still false.
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));
    EXPECT_FALSE(auth.HasSignedInUser());
    EXPECT_TRUE(Logged("not signed in"));
    EXPECT_TRUE(crashReporter.ReportsUncaughtExceptionsAsFatal());
    EXPECT_EQ(messaging.Topics(), std::vector<std::string>{"/topics/general"});

    auto signIn = auth.AnonymousSignin();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));

    // The wait was for the event, so this also requires the returned task to be complete by the
    // end of the frame that raised SignedIn.
    EXPECT_TRUE(signIn.IsCompletedSuccessfully());
    EXPECT_EQ(events, std::vector<AuthEvent::E>{AuthEvent::E::SignedIn});
    ASSERT_TRUE(auth.User().has_value());
    EXPECT_TRUE(auth.User()->IsAnonymous);
    EXPECT_TRUE(LocalGuestIdentity::IsGuestToken(auth.Token(), auth.User()->UserId)) << auth.Token();
    EXPECT_EQ(auth.Uid(), auth.User()->UserId + ":0123456789abcdef0123456789abcdef");
    EXPECT_EQ(auth.UserId(), auth.User()->UserId);
    EXPECT_TRUE(SentEvent("auth_anonymous_signin"));
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(screens.closes, 1);
    // The token is a credential and must not reach the log, whatever else is written about the
    // sign-in.
    EXPECT_FALSE(Logged(auth.Token()));
}

TEST_F(AuthFixture, ARelaunchSignsTheKeptUserInWithNoScreenAction)
{
    std::string userId;
    {
        auto& first = Start();
        ASSERT_TRUE(StepUntil([&] { return first.UserInitialized(); }));
        auto signIn = first.AnonymousSignin();
        ASSERT_TRUE(StepUntil([&] { return first.HasSignedInUser() && !events.empty(); }));
        // Copied out because the next Start() destroys the manager that `first` refers to; the
        // block keeps that reference from being used afterwards.
        userId = first.User()->UserId;
    }
    events.clear();

    auto& relaunched = Start();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));

    EXPECT_EQ(events, std::vector<AuthEvent::E>{AuthEvent::E::SignedIn});
    ASSERT_TRUE(relaunched.User().has_value());
    EXPECT_EQ(relaunched.User()->UserId, userId);
    EXPECT_TRUE(LocalGuestIdentity::IsGuestToken(relaunched.Token(), userId));
    EXPECT_TRUE(Logged("is signed in; refreshing token"));
    EXPECT_FALSE(Logged(relaunched.Token()));
}

TEST_F(AuthFixture, StartUpWaitsForTheCloudCheckAndAFailedOneEndsInitialisedWithoutAUser)
{
    cloud.initializing = true;
    auto& auth = Start();
    StepFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(auth.UserInitialized());

    // Both flags false mean a check that ended badly. The manager stops waiting and ends its
    // start-up all the same, otherwise callers waiting on UserInitialized() would hang.
    cloud.initializing = false;
    cloud.initialized = false;
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));

    EXPECT_FALSE(auth.HasSignedInUser());
    EXPECT_TRUE(Logged("Cloud services are not available"));
    // Differs from the launch with working cloud services, where the same setting is true once the
    // start-up has ended.
    EXPECT_FALSE(crashReporter.ReportsUncaughtExceptionsAsFatal());
    EXPECT_TRUE(events.empty());
}

TEST_F(AuthFixture, AFailedAnonymousSignInAnnouncesASignOut)
{
    // A data folder under a file cannot be made: the guest cannot be kept.
    std::ofstream(folder / "file") << "x";
    auto& auth = Start(folder / "file" / "identity");
    // The unusable folder does not hold up the start-up; it shows only when a guest has to be
    // written.
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));

    auto signIn = auth.AnonymousSignin();
    // Waits for the task rather than for an event, so a sign-in that failed without announcing
    // anything would be caught by the event check below instead of running into the time limit.
    ASSERT_TRUE(StepUntil([&] { return signIn.IsCompleted(); }));

    EXPECT_TRUE(signIn.IsFaulted());
    EXPECT_EQ(events, std::vector<AuthEvent::E>{AuthEvent::E::SignedOut});
    EXPECT_FALSE(auth.HasSignedInUser());
}

struct RefreshRow
{
    // Becomes the suffix of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    int minutesLater;
    bool refreshes;
};

// AuthFixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AuthTokenRefresh : public AuthFixture, public ::testing::WithParamInterface<RefreshRow>
{
};

TEST_P(AuthTokenRefresh, HappensAtTheIntervalOnTheClockAndLeavesTheCallInProgressItsToken)
{
    const auto& row = GetParam();
    auto& auth = Start();
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));
    auto signIn = auth.AnonymousSignin();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    int stored = 0;
    // Subscribed after the sign-in, so the count covers only the refreshes that EnsureValidToken()
    // starts.
    auth.TokenStored().Subscribe([&] { ++stored; });

    // The first check after a sign-in refreshes: the sign-in's fetch sets no refresh time.
    const std::string signInToken = auth.Token();
    auth.EnsureValidToken();
    // No frame has run since the call: EnsureValidToken() only starts the refresh, and a caller
    // that reads the token now still gets the one it had.
    EXPECT_EQ(auth.Token(), signInToken);
    ASSERT_TRUE(StepUntil([&] { return stored == 1; }));
    const std::string refreshed = auth.Token();
    EXPECT_NE(refreshed, signInToken);

    // The first refresh was recorded at the unmoved clock, so the row's minutes are the token's
    // exact age. At 14 the token stays, at 15 it is replaced: the limit itself already counts as
    // due.
    now += std::chrono::minutes(row.minutesLater);
    auth.EnsureValidToken();
    EXPECT_EQ(auth.Token(), refreshed);
    if (row.refreshes)
    {
        ASSERT_TRUE(StepUntil([&] { return stored == 2; }));
        EXPECT_NE(auth.Token(), refreshed);
        EXPECT_TRUE(Logged("Refreshing token because it's been " + std::to_string(row.minutesLater)));
    }
    else
    {
        // An absence can only be watched for a while, so frames run on for 200 ms before the count
        // is read.
        StepFor(std::chrono::milliseconds(200));
        EXPECT_EQ(stored, 1);
        EXPECT_EQ(auth.Token(), refreshed);
    }
    EXPECT_FALSE(Logged(signInToken));
    EXPECT_FALSE(Logged(refreshed));
    EXPECT_FALSE(Logged(auth.Token()));
}

// The rows for 14 and 15 minutes sit on either side of the limit and pin it to the minute; 0 and
// 60 cover a token just fetched and one long overdue.
INSTANTIATE_TEST_SUITE_P(
    Minutes, AuthTokenRefresh,
    ::testing::Values(RefreshRow{"JustRefreshed", 0, false}, RefreshRow{"FourteenMinutes", 14, false},
                      RefreshRow{"FifteenMinutes", 15, true}, RefreshRow{"AnHour", 60, true}),
    [](const ::testing::TestParamInfo<RefreshRow>& info) { return std::string(info.param.name); });

TEST_F(AuthFixture, EnsureValidTokenWithoutAUserSaysSoAndStartsNothing)
{
    auto& auth = Start();
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));
    int stored = 0;
    auth.TokenStored().Subscribe([&] { ++stored; });

    // Without a user the call returns normally and leaves a log line, so callers need not check
    // for a user first.
    auth.EnsureValidToken();
    StepFor(std::chrono::milliseconds(100));

    EXPECT_TRUE(Logged("No user is currently signed in."));
    EXPECT_EQ(stored, 0);
}

TEST_F(AuthFixture, ARelaunchEndsItsStartUpOnlyOnceTheKeptUserIsSignedIn)
{
    {
        auto& first = Start();
        ASSERT_TRUE(StepUntil([&] { return first.UserInitialized(); }));
        auto signIn = first.AnonymousSignin();
        ASSERT_TRUE(StepUntil([&] { return first.HasSignedInUser() && !events.empty(); }));
    }
    events.clear();

    // The kept user's token refresh is held on the worker threads: the start-up waits for it.
    Vantrel::Testing::HeldPool held;
    // The pool has to be held before this call, because the start-up sends the kept user's refresh
    // to the workers; held later, the refresh might already be through.
    auto& relaunched = Start();
    StepFor(std::chrono::milliseconds(200));
    // Both must stay unset together. A start-up reported as ended with no user would look just
    // like a first launch to whoever waited for it.
    EXPECT_FALSE(relaunched.UserInitialized());
    EXPECT_FALSE(relaunched.User().has_value());

    held.Release();
    ASSERT_TRUE(StepUntil([&] { return relaunched.UserInitialized(); }));
    // Whoever waited for the start-up finds the user, not an empty one while the refresh ran.
    ASSERT_TRUE(relaunched.User().has_value());
    EXPECT_FALSE(relaunched.Token().empty());
    EXPECT_EQ(events, std::vector<AuthEvent::E>{AuthEvent::E::SignedIn});
}

TEST_F(AuthFixture, AKeptUsersTokenChangedElsewhereIsTakenWithoutARefresh)
{
    {
        auto& first = Start();
        ASSERT_TRUE(StepUntil([&] { return first.UserInitialized(); }));
        auto signIn = first.AnonymousSignin();
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    }
    events.clear();
    auto& auth = Start();
    ASSERT_TRUE(StepUntil([&] { return !events.empty() && !auth.Token().empty(); }));
    // Extra frames let anything left over from the start-up settle before the token is taken as
    // the one to compare with.
    StepFor(std::chrono::milliseconds(50));
    const std::string held = auth.Token();

    // Someone else forces a new token: the service announces it and the manager takes it.
    auto forced = identity->GetIdToken(true);
    ASSERT_TRUE(StepUntil([&] { return forced.IsCompleted(); }));
    const std::string fresh = forced.GetResult();
    // The two tokens must differ, or the wait below would be met at once and prove nothing.
    ASSERT_NE(fresh, held);
    ASSERT_TRUE(StepUntil([&] { return auth.Token() == fresh; }));
    EXPECT_TRUE(Logged("Token changed"));
}

TEST_F(AuthFixture, SignOutDropsTheUserTheTokenAndItsRefreshTime)
{
    auto& auth = Start();
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));
    auto signIn = auth.AnonymousSignin();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    auth.EnsureValidToken();
    int stored = 0;
    int cleared = 0;
    // Subscribing after EnsureValidToken() still catches its result, since no frame has run in
    // between to deliver it.
    auth.TokenStored().Subscribe([&] { ++stored; });
    auth.TokenCleared().Subscribe([&] { ++cleared; });
    ASSERT_TRUE(StepUntil([&] { return stored == 1; }));

    auth.SignOut();

    // Checked with no frame after SignOut(): user and token are gone when the call returns, and
    // TokenCleared has been raised once.
    EXPECT_FALSE(auth.HasSignedInUser());
    EXPECT_TRUE(auth.Token().empty());
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(SentEvent("auth_signout"));
    // The identity service forgets the user as well, not just the manager.
    EXPECT_FALSE(identity->CurrentUser().has_value());

    // Signed in again, the first check refreshes once more: the refresh time went with the sign-out.
    auto again = auth.AnonymousSignin();
    ASSERT_TRUE(StepUntil([&] { return auth.HasSignedInUser() && !auth.Token().empty(); }));
    // Reset because the second sign-in may have raised TokenStored too.
    stored = 0;
    // The clock has not moved in this test. Had the earlier refresh time survived, the token's age
    // would be 0 minutes and nothing would be fetched, so a refresh here proves that the time was
    // dropped.
    auth.EnsureValidToken();
    EXPECT_TRUE(StepUntil([&] { return stored == 1; }));
}

class AuthGoogleUnavailable : public AuthFixture, public ::testing::WithParamInterface<bool>
{
};

TEST_P(AuthGoogleUnavailable, EndsInASignOutAndTheSignInFailurePopup)
{
    const bool link = GetParam();
    auto& auth = Start();
    ASSERT_TRUE(StepUntil([&] { return auth.UserInitialized(); }));

    // No frames follow: the sign-out event, the closed loading screen and the popup all have to
    // come from within this call, for a plain sign-in and for a link alike.
    auth.GoogleSignIn(GoogleConfig{}, link);

    EXPECT_EQ(events, std::vector<AuthEvent::E>{AuthEvent::E::SignedOut});
    EXPECT_EQ(screens.announcements, std::vector<std::string>{"text of ERROR_MSG_FAILED_TO_SIGN_IN"});
    EXPECT_EQ(screens.closes, 1);
    EXPECT_FALSE(auth.HasSignedInUser());
}

INSTANTIATE_TEST_SUITE_P(SignInAndLink, AuthGoogleUnavailable, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "Link" : "SignIn"); });

} // namespace
} // namespace Vantrel::Engine::Testing
