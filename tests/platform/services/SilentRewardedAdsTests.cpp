// The rewarded videos of a platform without them: switched off, nothing is ever ready, a load fails with its
// message to every subscriber, a video shown anyway pays nothing, and the verification data is kept as handed
// over.
#include "platform/services/SilentRewardedAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{
namespace
{

TEST(SilentRewardedAds, LoadsFailWithTheirMessageAndShowsPayNothing)
{
    SilentRewardedAds ads;
    EXPECT_FALSE(ads.IsEnabled()) << "a platform without videos offers none";
    std::vector<std::string> failures;
    int successes = 0;
    ads.LoadFailed().Subscribe([&](const std::string& message) { failures.push_back(message); });
    ads.LoadSucceeded().Subscribe([&] { ++successes; });

    EXPECT_FALSE(ads.IsReady());
    ads.SetCompletion([](bool) { ADD_FAILURE() << "a video that never loads never completes"; });
    ads.Load(true);
    ads.Load(false);
    EXPECT_EQ(failures, (std::vector<std::string>{SilentRewardedAds::kNoVideosMessage,
                                                  SilentRewardedAds::kNoVideosMessage}));
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(ads.IsReady());

    std::vector<bool> completions;
    ads.Show([&](bool rewarded) { completions.push_back(rewarded); });
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST(SilentRewardedAds, KeepsTheLastVerificationData)
{
    SilentRewardedAds ads;
    ads.SetServerSideVerification("user-1", "task-a");
    ads.SetServerSideVerification("user-2", "task-b");
    EXPECT_EQ(ads.VerificationUserId(), "user-2");
    EXPECT_EQ(ads.VerificationCustomData(), "task-b");
}

TEST(RewardedAdsInstance, HoldsTheRegisteredServiceUntilCleared)
{
    SilentRewardedAds ads;
    IRewardedAds::SetInstance(&ads);
    EXPECT_EQ(IRewardedAds::Instance(), &ads);
    IRewardedAds::SetInstance(nullptr);
    EXPECT_EQ(IRewardedAds::Instance(), nullptr);
}

} // namespace
} // namespace Vantrel::Platform::Services
