/*
 * Tests the smaller parts around sign-in one at a time, without the auth fixture: the nonce
 * helpers, the cloud-services check, local notifications and the Google settings. Most are plain
 * calls whose return value or exception is compared. The cloud-services check is the one that
 * needs an engine, because its result is completed on a worker thread and takes effect only when
 * the main thread steps frames. Recording services stand in for the platform and keep what they
 * were asked to do.
 */
#include "backend/auth/AppleSignInUtil.h"
#include "backend/auth/CloudServicesManager.h"
#include "backend/auth/GoogleConfig.h"
#include "backend/auth/Notification.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Engine.h"
#include "platform/services/ICloudServicesPlatform.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingLocalNotifications.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace Vantrel::Engine
{
namespace
{

using Platform::Services::DependencyStatus;

// ---- Apple's nonce helpers
// -----------------------------------------------------------------------------------

class AppleNonceLength : public ::testing::TestWithParam<int>
{
};

TEST_P(AppleNonceLength, GivesThatManyCharactersOfTheAlphabet)
{
    const int length = GetParam();
    const std::string nonce = AppleSignInUtil::GenerateRandomString(length);
    EXPECT_EQ(nonce.size(), static_cast<std::size_t>(length));
    // The search returns npos only if no character lies outside the alphabet; otherwise the nonce
    // is printed with the failure.
    EXPECT_EQ(nonce.find_first_not_of(AppleSignInUtil::NonceAlphabet), std::string::npos) << nonce;
}

// 1 is the smallest length accepted; 0 and -1 are refused in the next test.
INSTANTIATE_TEST_SUITE_P(Lengths, AppleNonceLength, ::testing::Values(1, 16, 17, 32, 100));

TEST(AppleSignInUtilTest, RefusesALengthBelowOneAndDrawsAFreshNonceEachTime)
{
    for (const int length : {0, -1})
    {
        try
        {
            AppleSignInUtil::GenerateRandomString(length);
            // Reached only if nothing was thrown. The message is compared in full below, so
            // rewording it in the helper breaks this test.
            ADD_FAILURE() << length << " was taken";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
    }
    EXPECT_EQ(AppleSignInUtil::NonceAlphabet.size(), 64u);
    // 64 entries and 64 distinct ones: no character is listed twice, which would favour it in an
    // even draw.
    EXPECT_EQ(
        std::set<char>(AppleSignInUtil::NonceAlphabet.begin(), AppleSignInUtil::NonceAlphabet.end()).size(),
        64u);
    // If characters are drawn evenly, two nonces of 32 out of 64 characters agree once in 2^192
    // tries, so a match means that the generator repeats itself.
    EXPECT_NE(AppleSignInUtil::GenerateRandomString(32), AppleSignInUtil::GenerateRandomString(32));
}

struct DigestRow
{
    std::string raw;
    std::string hex;
};

class AppleNonceDigest : public ::testing::TestWithParam<DigestRow>
{
};

// The comparison is exact, so digits in upper case fail as surely as a wrong digest.
TEST_P(AppleNonceDigest, IsTheSha256OfTheUtf8BytesInLowerCaseHex)
{
    EXPECT_EQ(AppleSignInUtil::GenerateSHA256NonceFromRawNonce(GetParam().raw), GetParam().hex);
}

// The last row has three characters in five bytes, since each accented letter takes two in UTF-8;
// hashing characters instead of bytes would give another digest. The escapes can stand next to the
// t because it is not a hex digit and so ends the one before it.
INSTANTIATE_TEST_SUITE_P(
    KnownDigests, AppleNonceDigest,
    ::testing::Values(DigestRow{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                      DigestRow{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                      DigestRow{"\xc3\xa9t\xc3\xa9",
                                "bd010c64132bf5cae8aea89f6762515727dcf68a5dd1de813c87f50a16c4513c"}));

// ---- the cloud-services check
// ---------------------------------------------------------------------------------

class ScriptedPlatform final : public Platform::Services::ICloudServicesPlatform
{
public:
    // Keeps the check pending until the test completes it, with a status or with an exception.
    Platform::TaskCompletionSource<DependencyStatus> source;
    Platform::Task<DependencyStatus> CheckAndFixDependencies() override { return source.GetTask(); }
};

struct CheckRow
{
    const char* name;
    std::optional<DependencyStatus> status; // none: the check fails
    bool initialized;
};

class CloudServicesCheck : public ::testing::TestWithParam<CheckRow>
{
};

TEST_P(CloudServicesCheck, EndsOnTheMainThreadWithItsResult)
{
    const auto& row = GetParam();
    // Declared before the manager and so destroyed after it; its frames carry the result to the
    // main thread.
    Platform::Engine engine;
    ScriptedPlatform platform;
    Platform::Services::RecordingAnalytics analytics;
    CloudServicesManager manager(platform, analytics, [] { return std::string("Prod"); });
    EXPECT_TRUE(manager.IsInitializing());

    std::thread worker(
        [&]
        {
            if (row.status)
            {
                platform.source.TrySetResult(*row.status);
            }
            else
            {
                platform.source.TrySetException(std::make_exception_ptr(std::runtime_error("no platform")));
            }
        });
    // Joining first makes the next check exact: the task is certainly complete, so a manager that
    // is still initializing is waiting for a frame and not for the worker.
    worker.join();
    // Completed on another thread, the result waits for the main thread.
    EXPECT_TRUE(manager.IsInitializing());
    // Five frames are the limit for the result to arrive; a manager that needs more fails here.
    for (int i = 0; i < 5; ++i)
    {
        engine.Step(0.016f);
    }

    EXPECT_FALSE(manager.IsInitializing());
    EXPECT_EQ(manager.IsInitialized(), row.initialized);
    const auto entries = analytics.Entries();
    const bool stageSet = std::any_of(
        entries.begin(), entries.end(),
        [](const auto& e) { return e.kind == "user_property" && e.name == "stage" && e.value == "Prod"; });
    // The stage property must be present after a good check and absent after the others: it is
    // sent only once the services can be used.
    EXPECT_EQ(stageSet, row.initialized);
}

// A missing dependency, a needed update and a check that throws all end the same way, finished but
// not initialized, so a failure cannot leave the manager initializing for good.
INSTANTIATE_TEST_SUITE_P(Results, CloudServicesCheck,
                         ::testing::Values(CheckRow{"Available", DependencyStatus::Available, true},
                                           CheckRow{"Missing", DependencyStatus::UnavailableMissing, false},
                                           CheckRow{"UpdateRequired",
                                                    DependencyStatus::UnavailableUpdateRequired, false},
                                           CheckRow{"Failed", std::nullopt, false}),
                         [](const ::testing::TestParamInfo<CheckRow>& info)
                         { return std::string(info.param.name); });

// ---- notifications and the Google settings
// --------------------------------------------------------------------

TEST(NotificationTest, SchedulesWithTheGamesIconsAndAsksForPermission)
{
    Platform::Services::RecordingLocalNotifications package;
    Notification notification(package);

    notification.Init();
    notification.SendNotification("Title", "Text", std::chrono::minutes(5), "data");
    notification.RequestPermission();

    EXPECT_TRUE(package.IsInitialized());
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(package.Scheduled().size(), 1u);
    const auto& request = package.Scheduled()[0];
    EXPECT_EQ(request.Title, "Title");
    EXPECT_EQ(request.Text, "Text");
    EXPECT_EQ(request.Delay, std::chrono::minutes(5));
    // The caller passes no icons; Notification adds both names itself.
    EXPECT_EQ(request.SmallIcon, "s_icon_00");
    EXPECT_EQ(request.LargeIcon, "l_icon_00");
    EXPECT_EQ(request.CustomData, "data");
    EXPECT_EQ(package.PermissionRequests(), 1);
}

TEST(GoogleConfigTest, ReadsItsSixTextsLeavesMissingOnesEmptyAndRefusesOtherValues)
{
    // Only two members are given. A missing one reads as an empty text, while one of the wrong
    // type, such as the number 7 below, is refused, as are an array and broken JSON.
    const auto config = GoogleConfig::Parse(R"({"StandaloneClientId":"desktop-id","IOSClientId":"ios-id"})");
    EXPECT_EQ(config->StandaloneClientId, "desktop-id");
    EXPECT_EQ(config->IOSClientId, "ios-id");
    EXPECT_EQ(config->AndroidClientId, "");
    EXPECT_THROW(GoogleConfig::Parse("[]"), std::invalid_argument);
    EXPECT_THROW(GoogleConfig::Parse("{"), std::invalid_argument);
    EXPECT_THROW(GoogleConfig::Parse(R"({"AndroidClientId":7})"), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Engine
