// The battle pass's season track: the steps built from the season's rows (the repeatable last step, the
// duplicates logged), the cells by tier and claim state, the tier-lock dialog leading to the purchase popup,
// the scroll to the step to look at and the skip panel's place, a claim holding its cell until its callback,
// and the season's end giving one Sync and a refresh.

#include "tests/ui/rewards/pass/BattlePassScreenFixture.h"

#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/backend/LogCapture.h"
#include "ui/CommonDialogUI.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassTrackProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::BattlePassType;
using UI::Lobby::BattlePass::BattlePassProductPopupUI;
using UI::Lobby::BattlePass::BattlePassTrackProvider;
using UI::Lobby::BattlePass::BattlePassTrackSlotData;

// The columns in which the test's rows differ. Rows() gives the remaining ones the same value in
// every row.
struct Row
{
    const char* taskId;
    BattlePassType tier;
    int level;
    int totalPoints;
};

// Builds a table of season "s" keyed by task id. Two rows for the same step and tier therefore
// need different ids, as n2 and n2-again have.
Engine::Data::BattlePassSeasonRange::Table Rows(const std::vector<Row>& rows)
{
    Engine::Data::BattlePassSeasonRange::Table table;
    for (const Row& row : rows)
    {
        auto record = std::make_shared<Engine::Data::BattlePassData>();
        record->TaskId = row.taskId;
        record->SeasonId = "s";
        record->BattlePassType = row.tier;
        // An id that no reward table holds, which is what the checks for null content and amount 0
        // rely on.
        record->RewardIds = {"rw_missing_from_the_tables"};
        record->Level = row.level;
        record->RequireStepPoints = 100;
        record->RequireTotalPoints = row.totalPoints;
        table.Add(row.taskId, record);
    }
    return table;
}

// Builds the provider without any screen, from a hand-made table and account, and checks the
// steps, then the cells, then the same table at the last level and for a season it does not hold.
TEST(BattlePassTrackSteps, StepsFollowTheSeasonsRowsWithTheRepeatableLastStepAndDuplicatesLeftOut)
{
    // This is a plain TEST with no lobby fixture behind it, so it makes its own engine.
    Platform::Engine engine;
    // The levels jump from 3 to 31, so a provider that counted steps up instead of following the
    // rows would give the wrong number of them.
    const auto table = Rows({{"n1", BattlePassType::Normal, 1, 0},
                             {"v1", BattlePassType::VIP, 1, 0},
                             {"w1", BattlePassType::VVIP, 1, 0},
                             {"n2", BattlePassType::Normal, 2, 100},
                             {"n2-again", BattlePassType::Normal, 2, 100},
                             {"other-season", BattlePassType::Normal, 3, 150},
                             {"n3", BattlePassType::Normal, 3, 200},
                             {"n31", BattlePassType::Normal, 31, 3000},
                             {"v31", BattlePassType::VIP, 31, 3000}});
    // The table hands out const records, hence the cast. Once moved to season "t" the row must
    // vanish; left in "s" it would compete with n3 for step 3's Normal cell.
    auto other = std::const_pointer_cast<Engine::Data::BattlePassData>(*table.Find("other-season"));
    other->SeasonId = "t";
    Engine::UserData account;
    // Level 3 reaches steps 1 to 3 and leaves step 31 above the account. A claim state above 0
    // means claimable and -1 means claimed; w1 and n2 are given no state.
    account.BattlePass.Level = 3;
    account.SetTaskClaimable("n1", -1);
    account.SetTaskClaimable("v1", 1);
    account.SetTaskClaimable("n3", 3);
    account.SetTaskClaimable("n31", -1);
    account.SetTaskClaimable("v31", 31);

    // The log is set up and captured before the provider exists, because the duplicate is reported
    // while the steps are built.
    Core::DebugPrint::Instance().Init(true, true);
    Core::DebugPrint::Instance().IsSaveFile = false;
    LogCapture log;
    const BattlePassTrackProvider provider(Engine::Data::BattlePassSeasonRange(table, "s"), account);
    const auto& steps = provider.StepData();
    // Of the nine rows one belongs to season "t" and one is the duplicate. The other seven fall
    // into four steps holding 3, 1, 1 and 2 rewards.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(log.Count("Duplicate BattlePassTier Normal on Step 2"), 1u);

    struct Expected
    {
        int step;
        const char* label;
        bool repeatable;
        std::size_t rewards;
    };
    // The repeatable step is labelled with the number before it and a plus sign, so step 31 reads
    // "30+"; the content set's step 30 reads "29+" in the same way.
    const std::vector<Expected> expected{
        {1, "1", false, 3}, {2, "2", false, 1}, {3, "3", false, 1}, {31, "30+", true, 2}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(steps[i]->Step, expected[i].step);
        EXPECT_EQ(steps[i]->StepString(), expected[i].label);
        EXPECT_EQ(steps[i]->IsRepeatableStep, expected[i].repeatable);
        EXPECT_EQ(steps[i]->TierRewardMap().size(), expected[i].rewards);
    }
    // A step holds one reward per tier, so its size of 1 cannot tell which of the two rows was
    // kept; the task id can.
    EXPECT_EQ(steps[1]->TierRewardMap().at(BattlePassType::Normal).TaskId, "n2") << "the first row stays";

    struct Cell
    {
        // An index into the steps, not a step number: 2 is step 3, and 3 is step 31.
        std::size_t step;
        BattlePassType tier;
        bool claimable;
        bool claimed;
        bool locked;
    };
    // At level 3, n1 (-1) is claimed and v1 (1) is claimable, while w1 has no state and is
    // neither, but is not locked since its level is reached. n31 (-1) does not count as claimed
    // because its step repeats. v31 is claimable and still locked, as level 3 is below step 31.
    const std::vector<Cell> cells{
        {0, BattlePassType::Normal, false, true, false},
        {0, BattlePassType::VIP, true, false, false},
        {0, BattlePassType::VVIP, false, false, false},
        {2, BattlePassType::Normal, true, false, false},
        // The repeatable step is never claimed for good, and locked unless claimable.
        {3, BattlePassType::Normal, false, false, true},
        {3, BattlePassType::VIP, true, false, true},
    };
    for (const Cell& c : cells)
    {
        const auto& reward = steps[c.step]->TierRewardMap().at(c.tier);
        SCOPED_TRACE(reward.TaskId);
        EXPECT_EQ(reward.IsClaimable, c.claimable);
        EXPECT_EQ(reward.IsClaimed, c.claimed);
        EXPECT_EQ(reward.IsLocked, c.locked);
        // A reward id missing from the tables: no content and no amount.
        EXPECT_EQ(reward.Content, nullptr);
        EXPECT_EQ(reward.Amount, 0);
    }
    // The account reaching the last level: its step's rewards are still locked unless claimable.
    account.BattlePass.Level = 31;
    // A new provider is built so that the steps reflect level 31. The level now suffices for both
    // tiers, so the claim state decides: n31 (-1) stays locked and v31 (31) opens.
    const BattlePassTrackProvider atTheEnd(Engine::Data::BattlePassSeasonRange(table, "s"), account);
    EXPECT_TRUE(atTheEnd.StepData()[3]->TierRewardMap().at(BattlePassType::Normal).IsLocked);
    EXPECT_FALSE(atTheEnd.StepData()[3]->TierRewardMap().at(BattlePassType::VIP).IsLocked);
    // A season without rows gives an empty list of steps and not an error.
    EXPECT_TRUE(BattlePassTrackProvider(Engine::Data::BattlePassSeasonRange(table, "none"), account)
                    .StepData()
                    .empty());
}

// Adds nothing to the fixture and only gives the screen tests a suite of their own. They often
// change the held account directly after EnterWith; such changes last until a Sync puts the
// server's state back, which the season-end test makes use of.
class BattlePassTrackScreen : public BattlePassScreenFixture
{
};

// A row's index is its step less one. The list goes to a claimable step if there is one, otherwise
// to the player's step, while the skip panel depends on the level alone.
TEST_F(BattlePassTrackScreen, TheListScrollsToTheStepToLookAtAndPlacesTheSkipPanelAfterThePlayersStep)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    struct Case
    {
        const char* label;
        int level;
        // A task id to make claimable for the case, or null for none.
        const char* claimable;
        int scrolledTo;
        // The row index the panel stands at, -1 for none.
        int skipAt;
    };
    // Level 5 scrolls to index 4 and puts the panel at index 5, the place of step 6. A claimable
    // reward at level 2 moves the scroll to index 1 but leaves the panel at 5. With 30 steps,
    // levels 29 and 30 have no panel.
    const std::vector<Case> cases{
        {"level 5, nothing claimable", 5, nullptr, 4, 5},
        {"level 5 with a claimable reward at level 2", 5, "bp_season_01_vip_02", 1, 5},
        {"level 1", 1, nullptr, 0, 1},
        {"level 28", 28, nullptr, 27, 28},
        {"level 29, one of the two highest steps", 29, nullptr, 28, -1},
        {"level 30, the repeatable step", 30, nullptr, 29, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The cases share one account, so what an earlier one left claimable is marked claimed
        // first. Otherwise the level-2 reward of the second case would still draw the scroll to
        // index 1 in the cases after it.
        for (const std::string& taskId : Account().AllClaimableTaskIds())
        {
            Account().SetTaskClaimable(taskId, -1);
        }
        Account().BattlePass.Level = c.level;
        if (c.claimable != nullptr)
        {
            // The 2 only has to be above 0 to count as claimable.
            Account().SetTaskClaimable(c.claimable, 2);
        }
        // The window is opened anew for each case because the scroll target is chosen at opening;
        // the refresh further down must not move the list.
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        EXPECT_EQ(List().FetchedDataCount(), 30);
        EXPECT_TRUE(ScrolledTo(c.scrolledTo));
        const std::string panel = InPage("Track/Content/SkipPanel");
        EXPECT_EQ(Screens().Shown(panel), c.skipAt >= 0);
        if (c.skipAt >= 0)
        {
            EXPECT_FLOAT_EQ(Screens().Place(panel).x, List().GetPositionXWithIndex(c.skipAt));
        }
        // A later refresh keeps the scroll position.
        ScreenManager().RefreshUI<UI::Lobby::BattlePass::BattlePassUI>();
        Step(3);
        // Compared after a fixed number of frames and not awaited, so a list that had begun to
        // scroll elsewhere is noticed.
        EXPECT_FLOAT_EQ(Screens().Place(InPage("Track/Content")).x, ScrollTarget(c.scrolledTo));
        ASSERT_NO_FATAL_FAILURE(CloseWindow());
    }
}

// Sets tier and claim states on the held account, opens the window and reads the cells of step 3,
// then one cell of step 4. Player level and step are both 3, so whatever is locked in step 3 is
// locked by tier.
TEST_F(BattlePassTrackScreen, CellsShowTheirTierAndClaimStateAndTheLastStepReadsAsRepeatable)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    struct Case
    {
        const char* label;
        Engine::BattlePassType tier;
        std::vector<std::pair<std::string, int>> tasks;
        // The VVIP cell is hidden from a Normal player only.
        bool vvipShown;
        // The VIP and VVIP cells are locked by the player's tier.
        bool vipLocked;
        bool vvipLocked;
        // The button to buy a pass goes away only for a VVIP player, who has nothing higher to
        // get.
        bool activateShown;
    };
    // The order matters, because claim states stay on the shared account from case to case. The
    // Normal case needs vip_03 unclaimed and must come before the cases that set it to -1. The -1
    // it gives normal_03 is also what keeps the Normal cell claimed in the later cases, which do
    // not list that task.
    const std::vector<Case> cases{
        {"a Normal player, VIP unclaimed",
         Engine::BattlePassType::Normal,
         {{"bp_season_01_normal_03", -1}},
         false,
         true,
         true,
         true},
        {"a VIP player who claimed the VIP reward",
         Engine::BattlePassType::VIP,
         {{"bp_season_01_vip_03", -1}},
         true,
         false,
         true,
         true},
        {"a VVIP player who claimed the VIP reward",
         Engine::BattlePassType::VVIP,
         {{"bp_season_01_vip_03", -1}, {"bp_season_01_vvip_03", 3}},
         true,
         false,
         false,
         false},
        {"a player of no tier",
         Engine::BattlePassType::None,
         {{"bp_season_01_vip_03", -1}},
         true,
         false,
         false,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Clears what is claimable but not what is claimed: the vvip_03 reward of the third case
        // turns to -1 before the fourth runs.
        for (const std::string& taskId : Account().AllClaimableTaskIds())
        {
            Account().SetTaskClaimable(taskId, -1);
        }
        Account().BattlePass.Level = 3;
        Account().BattlePass.Type = c.tier;
        for (const auto& [taskId, value] : c.tasks)
        {
            Account().SetTaskClaimable(taskId, value);
        }
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        // Rows exist for the visible part of the list, so the scroll has to end before RowOf can
        // be relied on to find step 3.
        ASSERT_TRUE(ScrolledTo(2));
        Step(2);
        auto* row = RowOf(3);
        ASSERT_NE(row, nullptr);
        Platform::GameObject& step = row->gameObject();
        EXPECT_FALSE(ShownPart(step, "Cell_Single")) << "the step pays a reward per tier";
        EXPECT_TRUE(ShownPart(step, "Cell_Normal"));
        EXPECT_TRUE(ShownPart(step, "Cell_VIP"));
        EXPECT_EQ(ShownPart(step, "Cell_VVIP"), c.vvipShown);
        // ActiveSelf reads the part's own flag, whatever its parents are. The VVIP checks below
        // need that, since for a Normal player the whole cell is hidden while its Locked part is
        // still set.
        EXPECT_TRUE(Part(step, "Cell_Normal/Claimed").ActiveSelf());
        // Claimed is the opposite of locked here only because every case that does not lock the
        // VIP cell also lists vip_03 as claimed.
        EXPECT_EQ(Part(step, "Cell_VIP/Claimed").ActiveSelf(), !c.vipLocked);
        EXPECT_EQ(Part(step, "Cell_VIP/Locked").ActiveSelf(), c.vipLocked);
        EXPECT_EQ(Part(step, "Cell_VIP/Locked/TierLocked").ActiveSelf(), c.vipLocked);
        EXPECT_EQ(Part(step, "Cell_VVIP/Locked").ActiveSelf(), c.vvipLocked);
        EXPECT_EQ(Part(step, "Cell_VVIP/Locked/TierLocked").ActiveSelf(), c.vvipLocked);
        // The requirement each tier's cell names.
        EXPECT_EQ(Part(step, "Cell_VIP/Locked/TierLocked").GetComponent<Platform::Text>()->GetText(),
                  "Needs the VIP pass.");
        EXPECT_EQ(Part(step, "Cell_VVIP/Locked/TierLocked").GetComponent<Platform::Text>()->GetText(),
                  "Needs the VVIP pass.");
        EXPECT_EQ(Part(step, "Cell_Normal/Locked/TierLocked").GetComponent<Platform::Text>()->GetText(), "");
        EXPECT_EQ(Part(step, "Step").GetComponent<Platform::Text>()->GetText(), "3");
        // The content set's level-3 rewards: 200 gold and 20 gems.
        EXPECT_EQ(Part(step, "Cell_Normal/Amount").GetComponent<Platform::Text>()->GetText(), "200");
        EXPECT_EQ(Part(step, "Cell_VIP/Amount").GetComponent<Platform::Text>()->GetText(), "20");
        // The next step is above the player's level: locked whatever the tier.
        auto* next = RowOf(4);
        // Step 4 has its own row in view beside step 3, so no further scroll is needed.
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Part(next->gameObject(), "Cell_Normal/Locked").ActiveSelf());
        EXPECT_FALSE(Part(next->gameObject(), "Cell_Normal/Claimed").ActiveSelf());
        EXPECT_EQ(Screens().Shown(InPage("ActivateButton")), c.activateShown);
        EXPECT_EQ(List().SlotData().size(), 30u);
        // The last of the 30 slots is the repeatable step, labelled one below its number.
        EXPECT_EQ(List().CastSlotData(List().SlotData().back())->StepString(), "29+");
        ASSERT_NO_FATAL_FAILURE(CloseWindow());
    }
}

// Step 3 of the content set pays a reward per tier, so a step with a single row is made by hand
// and applied to the row already on screen.
TEST_F(BattlePassTrackScreen, AStepOfOneRewardShowsOnlyTheSingleCell)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(ScrolledTo(2));
    auto* row = RowOf(3);
    ASSERT_NE(row, nullptr);
    Engine::Data::BattlePassData single;
    single.TaskId = "bp_single";
    single.SeasonId = "season_01";
    single.BattlePassType = BattlePassType::VIP;
    single.RewardIds = {"rw_gem_20"};
    single.Level = 3;
    // Step 3 at 200 total points, not repeatable, with the one VIP row. The player has reached
    // level 3, so the lock checked at the end comes from the tier alone.
    row->ApplyData(std::make_shared<BattlePassTrackSlotData>(
        3, 200, false, std::vector<const Engine::Data::BattlePassData*>{&single}, Account()));
    Platform::GameObject& step = row->gameObject();
    EXPECT_TRUE(ShownPart(step, "Cell_Single"));
    for (const char* cell : {"Cell_Normal", "Cell_VIP", "Cell_VVIP"})
    {
        EXPECT_FALSE(ShownPart(step, cell)) << cell;
    }
    EXPECT_EQ(Part(step, "Cell_Single/Amount").GetComponent<Platform::Text>()->GetText(), "20");
    EXPECT_TRUE(Part(step, "Cell_Single/Locked/TierLocked").ActiveSelf()) << "a Normal player's VIP reward";
}

// A claimable task counts as news until its id is in the notified set, which the pages share as
// static state; EnterWith clears it so that earlier tests do not silence this one.
TEST_F(BattlePassTrackScreen, TheVisiblePageAnnouncesItsClaimableRewardsOnce)
{
    PassState pass;
    pass.tasks = {{"bp_season_01_normal_02", 2}};
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    // Asked before the window opens. The same call gives false afterwards although the reward is
    // still claimable, because the page has by then recorded it as notified.
    EXPECT_TRUE(UI::Lobby::BattlePass::BattlePassTrackPageUI::HasClaimableTaskIds());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The page lit its dot and marked the reward when it was shown; the window's opening found nothing new.
    EXPECT_FALSE(Screens().Shown(InWindow("Panel/Tabs/Tab_Track/Alarm")));
    EXPECT_EQ(UI::Lobby::BattlePass::BattlePassPageUI::NotifiedTaskIdSet().count("bp_season_01_normal_02"),
              1u);
    EXPECT_FALSE(UI::Lobby::BattlePass::BattlePassTrackPageUI::HasClaimableTaskIds());
    // Another reward becoming claimable lights the dot at the page's next alarm, once.
    Account().SetTaskClaimable("bp_season_01_normal_03", 3);
    // This first call finds normal_03 missing from the set, lights the dot and records it. The
    // second call finds nothing new and puts the dot out.
    Page().SetAlarm();
    EXPECT_TRUE(Screens().Shown(InWindow("Panel/Tabs/Tab_Track/Alarm")));
    Page().SetAlarm();
    EXPECT_FALSE(Screens().Shown(InWindow("Panel/Tabs/Tab_Track/Alarm")));
}

TEST_F(BattlePassTrackScreen, ATierLockedRewardOffersThePurchasePopupAndALevelLockedOneDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWith({}));
    Account().BattlePass.Level = 3;
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(ScrolledTo(2));
    Step(2);
    // The claim count before any tap. It is compared after the three taps on locked cells, so a
    // request sent by any of them would show.
    const std::size_t claims = server.Calls(kClaimCall).size();

    // Above the player's level: nothing opens and nothing is asked.
    auto* next = RowOf(4);
    ASSERT_NE(next, nullptr);
    Tap(Part(next->gameObject(), "Cell_Normal/Claim"));
    Step(2);
    // Looked at after two frames, which give a dialog opened by the tap time to appear.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());

    // A Normal player's VIP reward: the dialog offering the pass; cancelling does nothing.
    auto* row = RowOf(3);
    ASSERT_NE(row, nullptr);
    Tap(Part(row->gameObject(), "Cell_VIP/Claim"));
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Get the battle pass?");
    Screens().Click("Top/CommonDialogUI/Panel/CancelButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    // The popup would follow the dialog's closing, so a few frames pass before its absence is
    // checked.
    Step(2);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<BattlePassProductPopupUI>());

    // Confirming opens the purchase popup over the window.
    Tap(Part(row->gameObject(), "Cell_VIP/Claim"));
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonDialogUI>(); }));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<BattlePassProductPopupUI>(); }));
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(server.Calls(kClaimCall).size(), claims) << "no claim for a locked reward";

    // The activate button opens it as well.
    ScreenManager().CloseUI<BattlePassProductPopupUI>();
    // Lets the popup finish closing, so that the wait below is met by the button's popup and not
    // by the earlier one.
    Step(2);
    Screens().Click(InPage("ActivateButton"));
    EXPECT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<BattlePassProductPopupUI>(); }));
}

// Follows one claim through: the tap sends the request and disables the button, the delayed answer
// enables it again, and the answer's account state is what the redrawn row shows.
TEST_F(BattlePassTrackScreen, AClaimHoldsItsCellUntilTheCallbackAndTheRedrawnTrackShowsItClaimed)
{
    PassState pass;
    // Step 2 is already claimed, which leaves step 3 the first claimable one and makes index 2 the
    // scroll target.
    pass.tasks = {{"bp_season_01_normal_02", -1}, {"bp_season_01_normal_03", 3}};
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(ScrolledTo(2)) << "the first claimable step";
    Step(2);

    frontend::ClaimRewardsResponse answer;
    answer.add_taskclaims()->set_taskid("bp_season_01_normal_03");
    // Only the claim's answer carries normal_03 as claimed. The default Sync answer still has it
    // at 3, so the mark checked at the end has to come from the claim.
    PassState after = pass;
    after.tasks["bp_season_01_normal_03"] = -1;
    *answer.mutable_userstate() = StateOf(after);
    // The delay of 1.5 seconds keeps the request in flight long enough for the disabled button to
    // be seen and for the second tap to land before the answer.
    server.Enqueue(kClaimCall, CallScript().Delay(std::chrono::milliseconds(1500)).Answer(answer));

    auto* row = RowOf(3);
    ASSERT_NE(row, nullptr);
    auto* cell = row->TierSlot(BattlePassType::Normal);
    ASSERT_NE(cell, nullptr);
    Tap(Part(row->gameObject(), "Cell_Normal/Claim"));
    EXPECT_FALSE(cell->ClaimButton()->Interactable()) << "the cell waits for the request";
    // A second press finds the button disabled: still one request.
    Tap(Part(row->gameObject(), "Cell_Normal/Claim"));

    // The button becoming usable again is the sign that the callback has run; the number of
    // requests is counted only after that.
    ASSERT_TRUE(StepUntilTrue([&] { return cell->ClaimButton()->Interactable(); }));
    Step(2);
    ASSERT_EQ(server.Calls(kClaimCall).size(), 1u);
    const auto asked = server.Calls(kClaimCall).front().Request<frontend::ClaimRewardsRequest>();
    ASSERT_EQ(asked.taskids_size(), 1);
    EXPECT_EQ(asked.taskids(0), "bp_season_01_normal_03");
    // The row is looked up again because a redraw may give a slot object another step's data.
    row = RowOf(3);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Part(row->gameObject(), "Cell_Normal/Claimed").ActiveSelf()) << "the window redrew the track";
}

// Moves the page's clock past the season's end and counts Sync calls. The level tells the two
// accounts apart: 7 is held only on the client, 3 is what the server answers.
TEST_F(BattlePassTrackScreen, TheSeasonsEndSynchronisesTheAccountOnceAndRefreshesTheWindow)
{
    PassState pass;
    pass.level = 3;
    ASSERT_NO_FATAL_FAILURE(EnterWith(pass));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(Screens().Text(InPage("SeasonTime/Header")), "Season ends in");
    // The end was set 30 days after entering the lobby, and some time has passed since, so 29
    // whole days and a remainder are left.
    EXPECT_EQ(Screens().Text(InPage("SeasonTime/Remaining")).substr(0, 3), "29D");

    // The page's clock stands still until the test moves it; the season ends three minutes from it.
    auto now = std::chrono::system_clock::now();
    // The lambda refers to the local variable, so adding to it later moves the page's clock at
    // once.
    Page().SetUtcClock([&now] { return now; });
    Account().BattlePass.SeasonEndDate =
        std::chrono::time_point_cast<Engine::DateTimeTicks>(now + std::chrono::minutes(3));
    // Not yet synchronised: the indicator keeps the level held here until the window refreshes.
    Account().BattlePass.Level = 7;
    ScreenManager().RefreshUI<UI::Lobby::BattlePass::BattlePassUI>();
    Step(2);
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "7");
    EXPECT_EQ(Screens().Text(InPage("SeasonTime/Remaining")), "3M");
    const std::size_t syncs = server.Calls(kSyncCall).size();
    // Frames run for 2.5 seconds while the page's clock stands still, so the three minutes do not
    // shrink and no Sync may be sent.
    StepSeconds(2.5f);
    EXPECT_EQ(server.Calls(kSyncCall).size(), syncs) << "the season is not over yet";

    // Four minutes against the three that were left puts the clock one minute past the end.
    now += std::chrono::minutes(4);
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSyncCall).size() > syncs; }));
    // Level 3 can only come from the Sync answer, as the refresh above still showed the held 7.
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Text(InWindow("Panel/Indicator/Level")) == "3"; }))
        << "the window is refreshed from the synchronised account";
    // The answer also replaced the end date with the server's, about 30 days off, which even with
    // the clock four minutes ahead reads as 29 days.
    EXPECT_EQ(Screens().Text(InPage("SeasonTime/Remaining")).substr(0, 3), "29D");
    // The clock is still past the old end, so the new end date is what stops further calls; a page
    // that kept asking would exceed one Sync in these three seconds.
    StepSeconds(3.0f);
    EXPECT_EQ(server.Calls(kSyncCall).size(), syncs + 1) << "the new season's end is a month away";
}

} // namespace
} // namespace Vantrel::Testing
