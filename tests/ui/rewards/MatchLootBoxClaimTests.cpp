// Claiming the match loot boxes in the lobby over real gRPC to the scripted server: every claimable match
// loot-box task in one call, a second claim while the first waits answers false, the boxes open on the
// loot-box screen with the roll in front of the first.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "match/core/ui/ILootBoxClaimableChecker.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/rewards/RewardTables.h"
#include "ui/rewards/LootBoxClaimableChecker.h"
#include "ui/rewards/LootBoxRewardUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

constexpr const char* kMatchClaimCall = "/frontend.Reward/ClaimRewards";

class MatchLootBoxClaim : public LobbyScreenFixture
{
protected:
    // The lobby, once the hub's daily puzzle check of the load has synced the account: the case's own sync
    // answer then goes to the case's sync, and no later one replaces the account it gives.
    void EnterLobby()
    {
        LobbyScreenFixture::EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    }
    // The account as the backend holds it: the two tasks claimable (and one claimed), three roll steps.
    void SyncWithClaimable(const std::vector<std::string>& claimable)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = State(claimable);
        server.Enqueue(kSyncCall, CallScript().Answer(synced));
        SyncAccount();
    }
    static commons::UserState State(const std::vector<std::string>& claimable)
    {
        commons::UserState state = UserStateSamples::Accepted();
        for (const std::string& task : claimable)
        {
            (*state.mutable_claimabletasks())[task] = 1;
        }
        (*state.mutable_claimabletasks())["match_lootbox_rare"] = -1;
        state.set_lastbaseclaimablelootboxrollcount(2);
        state.set_lastextraclaimablelootboxrollcount(1);
        return state;
    }
    UI::Rewards::LootBoxRewardUI& Screen() { return *ScreenManager().GetUI<UI::Rewards::LootBoxRewardUI>(); }
};

TEST_F(MatchLootBoxClaim, OneCallClaimsEveryClaimableBoxAndTheBoxesOpenWithTheRoll)
{
    EnterLobby();
    SyncWithClaimable({"match_lootbox_common", "match_lootbox_legendary"});
    frontend::TaskClaimEntry legendary;
    legendary.set_taskid("match_lootbox_legendary");
    *legendary.add_rewardclaims() = RewardTables::Entry(9001, 300);
    frontend::TaskClaimEntry common;
    common.set_taskid("match_lootbox_common");
    *common.add_rewardclaims() = RewardTables::Entry(9002, 5);
    frontend::ClaimRewardsResponse answer;
    *answer.add_taskclaims() = legendary;
    *answer.add_taskclaims() = common;
    *answer.mutable_userstate() = State({});
    server.Enqueue(kMatchClaimCall, CallScript().Delay(std::chrono::milliseconds(300)).Answer(answer));

    UI::ILootBoxClaimableChecker* checker = UI::ILootBoxClaimableChecker::Instance();
    ASSERT_NE(checker, nullptr) << "the lobby brings the checker up";
    Platform::Task<bool> first = checker->TryClaimLootBox({});
    Platform::Task<bool> second = checker->TryClaimLootBox({});
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult()) << "a claim is running";
    ASSERT_TRUE(StepUntilTrue([&] { return first.IsCompleted(); }));
    ASSERT_FALSE(first.IsFaulted());
    EXPECT_TRUE(first.GetResult());

    ASSERT_EQ(server.Calls(kMatchClaimCall).size(), 1u);
    const auto asked = server.Calls(kMatchClaimCall).at(0).Request<frontend::ClaimRewardsRequest>();
    EXPECT_EQ(std::vector<std::string>(asked.taskids().begin(), asked.taskids().end()),
              (std::vector<std::string>{"match_lootbox_common", "match_lootbox_legendary"}));
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Rewards::LootBoxRewardUI>());
    EXPECT_EQ(Screen().TotalRewards().size(), 2u);
    auto& panel = Screens().Get<UI::Rewards::MatchLootBoxOpenUI>("Center/LootBoxRewardUI/Roll");
    EXPECT_EQ(panel.Roll().TargetTier(), Engine::Data::LootBoxTier::Legendary)
        << "the first box of the answer rolls";
    EXPECT_EQ(panel.Roll().RollCount(), 3);

    // Nothing claimable is left: no call.
    Platform::Task<bool> again = checker->TryClaimLootBox({});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.GetResult());
    EXPECT_EQ(server.Calls(kMatchClaimCall).size(), 1u);
    ScreenManager().CloseUI<UI::Rewards::LootBoxRewardUI>();
    Step();
}

TEST_F(MatchLootBoxClaim, AFailedClaimReachesTheCallerAndLetsTheNextOneRun)
{
    EnterLobby();
    SyncWithClaimable({"match_lootbox_epic"});
    // A refusal the channel does not retry.
    server.Enqueue(kMatchClaimCall, CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "refused"));
    UI::ILootBoxClaimableChecker* checker = UI::ILootBoxClaimableChecker::Instance();
    ASSERT_NE(checker, nullptr);
    Platform::Task<bool> failed = checker->TryClaimLootBox({});
    ASSERT_TRUE(StepUntilTrue([&] { return failed.IsCompleted(); }));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(UI::Rewards::LootBoxClaimableChecker::Instance().IsClaiming());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Rewards::LootBoxRewardUI>());
}

} // namespace
} // namespace Vantrel::Testing
