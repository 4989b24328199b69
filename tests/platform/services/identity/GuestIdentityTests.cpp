/*
 * Checks that a guest account and a device id kept in a folder are found again later, and that
 * unusable kept content is replaced. Each fixture gets its own temporary folder, and a second
 * identity built on that folder plays the part of the next launch. Tasks complete on a worker
 * thread while token announcements arrive on the main thread, so the tests poll tasks while
 * stepping the engine, and step a few more frames before they count announcements. The last test
 * covers the random text source by itself.
 */
#include "platform/async/Task.h"
#include "platform/engine/Engine.h"
#include "platform/services/IdentityException.h"
#include "platform/services/LocalDeviceId.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/SecureRandom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace Vantrel::Platform::Services
{
namespace
{

class GuestIdentityTest : public ::testing::Test
{
protected:
    GuestIdentityTest()
    {
        std::random_device random;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("vantrel-identity-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }
    ~GuestIdentityTest() override
    {
        // The error_code overload reports a failed removal without throwing, which matters because
        // an exception leaving a destructor ends the process.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Polls the task while stepping frames, so work posted to the main thread can run meanwhile.
    // The steady clock bounds the wait to 30 seconds, whatever happens to the system time. A
    // failed task surfaces through GetResult.
    template <class T> T Await(Task<T> task)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Steps a few frames so that what was posted to the main thread runs.
    void Settle()
    {
        // Five frames, without waiting for real time to pass. It belongs after an Await, when the
        // announcement has already been posted.
        for (int i = 0; i < 5; ++i)
        {
            engine.Step(0.016f);
        }
    }

    // Rethrows the stored exception, since catching it by type is how its code can be read. The
    // task has to be finished by now; AwaitFailure sees to the waiting.
    template <class T> static IdentityErrorCode FailureCode(const Task<T>& task)
    {
        try
        {
            std::rethrow_exception(task.Exception());
        }
        catch (const IdentityException& error)
        {
            return error.Code();
        }
        catch (...)
        {
        }
        ADD_FAILURE() << "the task did not fail with an IdentityException";
        // ADD_FAILURE has already failed the test; this value is here because the function must
        // return something.
        return IdentityErrorCode::StorageFailed;
    }

    // Waits as Await does, but reads the exception where Await would take the result, so an
    // expected failure does not escape into the test body.
    template <class T> IdentityErrorCode AwaitFailure(Task<T> task)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsFaulted());
        return FailureCode(task);
    }

    // Puts text in the place of the kept file before an identity is built on the folder.
    // Truncation drops earlier content, and binary mode writes the bytes without newline
    // translation.
    void WriteKept(const std::string& text)
    {
        std::ofstream(folder / LocalGuestIdentity::FileName, std::ios::binary | std::ios::trunc) << text;
    }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(GuestIdentityTest, AFirstLaunchSignsInAnonymouslyAndARelaunchFindsTheSameUser)
{
    std::string userId;
    {
        // The inner scope destroys the first identity before the second is built, so the user id
        // can reach the second one only through the folder.
        LocalGuestIdentity identity(folder);
        EXPECT_FALSE(identity.CurrentUser().has_value());

        const IdentityUser user = Await(identity.SignInAnonymously());

        EXPECT_TRUE(user.IsAnonymous);
        EXPECT_EQ(user.UserId.size(), 28u);
        // No character outside Base62 is found, so the id consists of letters and digits.
        EXPECT_EQ(user.UserId.find_first_not_of(SecureRandom::Base62), std::string::npos);
        EXPECT_EQ(identity.CurrentUser(), user);
        userId = user.UserId;
    }

    LocalGuestIdentity relaunched(folder);
    ASSERT_TRUE(relaunched.CurrentUser().has_value());
    EXPECT_EQ(relaunched.CurrentUser()->UserId, userId);
}

TEST_F(GuestIdentityTest, TokensAreCachedUntilAForcedRefreshAndEachNewOneIsAnnouncedOnTheMainThread)
{
    LocalGuestIdentity identity(folder);
    const auto mainThread = std::this_thread::get_id();
    int changes = 0;
    bool offMainThread = false;
    // The handler writes plain locals without a lock. That works because announcements run inside
    // engine.Step on this thread, which offMainThread verifies.
    identity.TokenChanged().Subscribe(
        [&]
        {
            ++changes;
            offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
        });

    const IdentityUser user = Await(identity.SignInAnonymously());
    Settle();
    EXPECT_EQ(changes, 1);

    // Counting by announcements: the sign-in makes 1, the first token 2, the cached one adds none,
    // and the forced refresh makes 3.
    const std::string first = Await(identity.GetIdToken(false));
    const std::string cached = Await(identity.GetIdToken(false));
    Settle();
    EXPECT_EQ(changes, 2);
    const std::string refreshed = Await(identity.GetIdToken(true));
    Settle();
    EXPECT_EQ(changes, 3);

    EXPECT_TRUE(LocalGuestIdentity::IsGuestToken(first, user.UserId)) << first;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // token begins with this prefix.
    EXPECT_EQ(first.rfind("guest." + user.UserId + ".", 0), 0u);
    EXPECT_EQ(cached, first);
    EXPECT_NE(refreshed, first);
    EXPECT_TRUE(LocalGuestIdentity::IsGuestToken(refreshed, user.UserId)) << refreshed;
    EXPECT_FALSE(offMainThread);
}

TEST_F(GuestIdentityTest, TasksCompleteOnAWorkerThread)
{
    LocalGuestIdentity identity(folder);
    const auto mainThread = std::this_thread::get_id();

    auto signIn = identity.SignInAnonymously();
    std::thread::id completedOn;
    // The task and the reference are passed as parameters because a coroutine's frame keeps its
    // parameters, while captures would stay behind in the lambda object.
    auto watch = [](Task<IdentityUser> task, std::thread::id& on) -> Task<void>
    {
        co_await task;
        on = std::this_thread::get_id();
    };
    // The watcher takes its copy of the task before the next line moves signIn away.
    auto watching = watch(signIn, completedOn);
    Await(std::move(signIn));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!watching.IsCompleted() && std::chrono::steady_clock::now() < until)
    {
        // No frames are stepped here: the continuation has to finish without help from the main
        // thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Must come before the comparison. An unfinished watcher would leave completedOn as the id of
    // no thread, which also differs from mainThread.
    ASSERT_TRUE(watching.IsCompleted());
    EXPECT_NE(completedOn, mainThread);
}

TEST_F(GuestIdentityTest, SignOutForgetsTheTokenAndASignInAfterwardsKeepsTheAccount)
{
    LocalGuestIdentity identity(folder);
    const IdentityUser user = Await(identity.SignInAnonymously());
    const std::string token = Await(identity.GetIdToken(false));
    Settle(); // the sign-in's and the first token's announcements
    int changes = 0;
    // Subscribing after the earlier announcements have run makes the count start at the sign-out.
    identity.TokenChanged().Subscribe([&] { ++changes; });

    identity.SignOut();
    Settle();

    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(identity.CurrentUser().has_value());
    EXPECT_EQ(AwaitFailure(identity.GetIdToken(false)), IdentityErrorCode::NoCurrentUser);
    // A fresh identity on the same folder also finds nobody, so the sign-out was written to disk
    // and not just held in memory.
    EXPECT_FALSE(LocalGuestIdentity(folder).CurrentUser().has_value());

    const IdentityUser again = Await(identity.SignInAnonymously());
    EXPECT_EQ(again.UserId, user.UserId);
    EXPECT_NE(Await(identity.GetIdToken(false)), token);
}

TEST_F(GuestIdentityTest, ProvidersAreUnavailableAndLinkingNeedsAUser)
{
    LocalGuestIdentity identity(folder);
    IdentityCredential google{"google.com", "id-token", "access-token", "", ""};

    // With nobody signed in, the missing user is reported ahead of the missing provider. After the
    // anonymous sign-in the same call fails with ProviderUnavailable, and the guest stays signed
    // in.
    EXPECT_EQ(AwaitFailure(identity.LinkWithCredential(google)), IdentityErrorCode::NoCurrentUser);
    EXPECT_EQ(AwaitFailure(identity.SignInWithCredential(google)), IdentityErrorCode::ProviderUnavailable);
    EXPECT_FALSE(identity.CurrentUser().has_value());
    Await(identity.SignInAnonymously());
    EXPECT_EQ(AwaitFailure(identity.LinkWithCredential(google)), IdentityErrorCode::ProviderUnavailable);
    EXPECT_TRUE(identity.CurrentUser().has_value());
}

// Runs once for each kept text that must not be taken for a guest. The last check rereads the
// folder to show that the new sign-in replaced the bad content.
class GuestIdentityKeptFile : public GuestIdentityTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(GuestIdentityKeptFile, ThatIsNoGuestMeansNobodyAndASignInReplacesIt)
{
    WriteKept(GetParam());
    LocalGuestIdentity identity(folder);
    EXPECT_FALSE(identity.CurrentUser().has_value());

    const IdentityUser user = Await(identity.SignInAnonymously());

    EXPECT_EQ(user.UserId.size(), 28u);
    EXPECT_EQ(LocalGuestIdentity(folder).CurrentUser(), user);
}

// In order: empty, not JSON, JSON that is no object, a missing id, an id that is too short, an id
// with slashes and dots, a signedIn that is no boolean, and an id that is a number.
INSTANTIATE_TEST_SUITE_P(Texts, GuestIdentityKeptFile,
                         ::testing::Values("", "not json", "[]", R"({"signedIn":true})",
                                           R"({"userId":"short","signedIn":true})",
                                           R"({"userId":"abcdefghijklmnopqrstuvwxy/../","signedIn":true})",
                                           R"({"userId":"abcdefghijklmnopqrstuvwxyz12","signedIn":"yes"})",
                                           R"({"userId":42,"signedIn":true})"));

TEST_F(GuestIdentityTest, AKeptGuestThatSignedOutStaysSignedOutButKeepsItsId)
{
    // The id is well formed, 28 letters and digits, so signedIn alone decides that there is no
    // current user; the next sign-in takes the id up again.
    WriteKept(R"({"userId":"abcdefghijklmnopqrstuvwxyz12","signedIn":false})");
    LocalGuestIdentity identity(folder);
    EXPECT_FALSE(identity.CurrentUser().has_value());

    EXPECT_EQ(Await(identity.SignInAnonymously()).UserId, "abcdefghijklmnopqrstuvwxyz12");
}

TEST_F(GuestIdentityTest, TheDeviceIdIsDrawnOnceKeptAndNeverTheSameForAnotherInstallation)
{
    const std::string id = LocalDeviceId::Get(folder);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(LocalDeviceId::Get(folder), id);

    // Content that does not have the form of an id is discarded for a new one, which is then kept
    // like the first.
    std::ofstream(folder / LocalDeviceId::FileName, std::ios::trunc) << "not an id";
    const std::string replaced = LocalDeviceId::Get(folder);
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(LocalDeviceId::Get(folder), replaced);
    EXPECT_NE(LocalDeviceId::Get(folder / "other"), replaced);
}

TEST(SecureRandomTest, DrawsOnlyFromTheAlphabetAndRefusesAnEmptyOne)
{
    const std::string text = SecureRandom::Text(4096, "ab");
    EXPECT_EQ(text.size(), 4096u);
    EXPECT_EQ(text.find_first_not_of("ab"), std::string::npos);
    // Both letters come up: a draw that lost one of them would be broken, not unlucky.
    EXPECT_NE(text.find('a'), std::string::npos);
    EXPECT_NE(text.find('b'), std::string::npos);
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i)
    {
        // A hundred draws that all differ: a set drops duplicates, so a single repeat would leave
        // fewer than 100 entries.
        drawn.insert(SecureRandom::Text(32));
    }
    EXPECT_EQ(drawn.size(), 100u);
    EXPECT_THROW(SecureRandom::Text(8, ""), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Platform::Services
