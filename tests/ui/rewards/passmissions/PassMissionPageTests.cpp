// The battle-pass missions page: the ten rows from the account's missions and the configured task-id
// prefixes, each row's texts and state by the player's tier and the claim state, the claim straight to the
// backend (a tier-locked row offers the pass instead), the reroll with its dialog, its daily limit, its gold
// check and the lobby-session refusal, and the daily refresh's one sync. Backend calls go over gRPC to the
// scripted server on 127.0.0.1.

#include "tests/support/ui/GameConfigOverride.h"
#include "tests/ui/rewards/passmissions/PassMissionsFixture.h"

#include "match/core/session/records/LobbySessionState.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "session/launcher/GameLauncher.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/BattlePassMissionProvider.h"
#include "ui/rewards/BattlePassMissionSlotData.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using Engine::BattlePassType;
using UI::Lobby::BattlePass::BattlePassMissionProvider;
using UI::Lobby::BattlePass::BattlePassMissionSlotData;

// The cases share no members of their own. Each starts from the account the fixture's SetUp
// leaves: tier VIP, 1000 gold, a reroll price of 50 with one reroll used, and the listed claim
// states at 0. A case changes that account in place, and the rows take the change at the next
// OpenPage or Redraw, so values a row draws must be set before one of those calls. Backend answers
// are scripted before the tap that asks for them, and the rows are then read back by the paths of
// their parts.
class PassMissionPage : public PassMissionsFixture
{
};

// The id is the prefix with the number directly behind it, and the number starts again at 1 for
// the pass missions, while MissionNumber runs on. The record at index 7 therefore has TaskId "Q3"
// (7 - 4) and MissionNumber 8.
TEST_F(PassMissionPage, TheRowsTakeTheirTaskIdsFromTheConfiguredPrefixesAndNumberOnFromTheDailyMissions)
{
    OpenPage();
    // Set after the page has opened, so the new prefixes can only arrive through the Redraw: the
    // records have to be built again at a refresh, not kept from the opening.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET,
                            {{"daily_mission_task_id_prefix", "P"}, {"pass_mission_task_id_prefix", "Q"}});
    Redraw();
    const auto& records = Page().Scroll()->SlotData();
    // An assertion that ends the case, because the expectations after the loop rely on rows 1 and
    // 8 being there.
    ASSERT_EQ(records.size(), 10u) << "all ten rows whatever the tier";
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // The cast to a reference throws on a record of another type, so a wrong record ends the
        // case instead of being read as a mission.
        const auto& row = dynamic_cast<const BattlePassMissionSlotData&>(*records[i]);
        const bool daily = i < 5;
        SCOPED_TRACE(i);
        EXPECT_EQ(row.TaskId, (daily ? "P" : "Q") + std::to_string(daily ? i + 1 : i - 4));
        EXPECT_EQ(row.MissionNumber, static_cast<int>(i + 1));
        EXPECT_EQ(row.Tier, daily ? BattlePassType::Normal : BattlePassType::VIP);
        EXPECT_EQ(row.MissionTitle, daily ? "Daily" : "Pass");
        EXPECT_EQ(row.RewardPassPoint(), daily ? 10 : 20) << "the content set's expected points";
    }
    // The first row in view draws its record.
    BattlePassMissionSlotUI& first = Row(1);
    EXPECT_EQ(TextOf(first, "Type"), "Daily");
    EXPECT_EQ(TextOf(first, "Description"), "Win 3 rounds");
    EXPECT_EQ(TextOf(first, "PassPoints/Amount"), "10");
    // Row(8) scrolls the list to its end, so the reference held for row 1 is not used after this
    // point.
    EXPECT_EQ(TextOf(Row(8), "PassPoints/Amount"), "20");
}

// The claim states are 1 for claimable, 0 for still running and -1 for claimed. They and the
// progress are set once, and from case to case only the tier and the row looked at change.
TEST_F(PassMissionPage, EachRowShowsItsProgressAndItsStateByTheTierAndTheClaim)
{
    // Frame and icon are separate flags because a locked row can mix them: a Normal player's
    // claimed pass mission keeps the completed frame but shows the lock in place of the completed
    // icon. The one locked flag covers both the lock's frame and its icon.
    struct Case
    {
        const char* label;
        BattlePassType tier;
        int number;
        const char* progress;
        bool locked, inProgressFrame, inProgressIcon, completedFrame, completedIcon, glow;
    };
    // Progress is capped at the target and cut to a whole number: 12 of 3 reads "3/3", and 2.7 of
    // 10 reads "2/10". Reaching the target does not light the glow, the claim state does, so row 1
    // stays in progress without it. Only tier Normal locks a pass mission here; tier None is drawn
    // like VIP.
    const std::vector<Case> cases{
        {"a daily mission past its target", BattlePassType::Normal, 1, "3/3", false, true, true, false, false,
         false},
        {"a claimable daily mission", BattlePassType::Normal, 2, "0/1", false, true, true, false, false,
         true},
        {"a claimed daily mission", BattlePassType::Normal, 3, "0/5", false, false, false, true, true, false},
        {"a pass mission of a Normal player", BattlePassType::Normal, 6, "2/10", true, true, false, false,
         false, false},
        {"a claimed pass mission of a Normal player", BattlePassType::Normal, 7, "0/3", true, false, false,
         true, false, false},
        {"a pass mission of a VIP", BattlePassType::VIP, 6, "2/10", false, true, true, false, false, false},
        {"a claimed pass mission of a VIP", BattlePassType::VIP, 7, "0/3", false, false, false, true, true,
         false},
        {"a pass mission of tier None", BattlePassType::None, 6, "2/10", false, true, true, false, false,
         false},
    };
    Account().SetDailyMission(1, Mission("daily_mission_01", 12));
    Account().SetPassMission(1, Mission("daily_mission_06", 2.7f));
    Account().SetTaskClaimable("daily_mission_slot_2", 1);
    Account().SetTaskClaimable("daily_mission_slot_3", -1);
    // Slots are numbered within their kind, so pass slot 2 is row 7 of the page (5 + 2).
    Account().SetTaskClaimable("pass_mission_slot_2", -1);
    OpenPage();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The tier has to change before the Redraw, and the row is looked up after it, since Row
        // finds a slot by the record it is bound to at that moment.
        Account().BattlePass.Type = c.tier;
        Redraw();
        BattlePassMissionSlotUI& row = Row(c.number);
        EXPECT_EQ(TextOf(row, "Progress"), c.progress);
        EXPECT_EQ(Shown(row, "Locked/Frame"), c.locked);
        EXPECT_EQ(Shown(row, "Locked/Icon"), c.locked);
        EXPECT_EQ(Shown(row, "InProgress/Frame"), c.inProgressFrame);
        EXPECT_EQ(Shown(row, "InProgress/Icon"), c.inProgressIcon);
        EXPECT_EQ(Shown(row, "Completed/Frame"), c.completedFrame);
        EXPECT_EQ(Shown(row, "Completed/Icon"), c.completedIcon);
        EXPECT_EQ(Shown(row, "ClaimableGlow"), c.glow);
        // The tint of the kind: the gradient's second colour and the tinted parts.
        const bool pass = c.number > 5;
        // The badge's colour is the reference: the gradient is first compared with it, and only
        // then is the colour itself checked for the kind, so a mismatch tells which of the two is
        // off.
        const Platform::Color tint = Part(row, "TypeBadge").GetComponent<Platform::Graphic>()->GetColor();
        EXPECT_EQ(Part(row, "Tint").GetComponent<Platform::UIGradient>()->Color2, tint);
        EXPECT_EQ(tint, pass ? Platform::Color(0xE0 / 255.0f, 0xA0 / 255.0f, 0x20 / 255.0f, 1.0f)
                             : Platform::Color(0x4F / 255.0f, 0xA3 / 255.0f, 0xE0 / 255.0f, 1.0f));
    }
}

TEST_F(PassMissionPage, AClaimGoesStraightToTheBackendAndTheWindowRedrawsAfterItInAnyOutcome)
{
    struct Case
    {
        const char* label;
        bool answered;
    };
    for (const Case c : {Case{"answered", true}, Case{"refused", false}})
    {
        SCOPED_TRACE(c.label);
        // Set in each round, because the answered round replaces the account with one where this
        // mission is already claimed, and the refused round needs it claimable again.
        Account().SetTaskClaimable("daily_mission_slot_2", 1);
        OpenPage();
        // The server keeps the requests of both rounds, so they are counted from here: 0 to 1 in
        // the first round, 1 to 2 in the second.
        const std::size_t before = AskedClaims().size();
        if (c.answered)
        {
            frontend::ClaimRewardsResponse answer;
            answer.add_taskclaims()->set_taskid("daily_mission_slot_2");
            *answer.mutable_userstate() = StateWith({{"daily_mission_slot_2", -1}});
            // Queued before the tap so that it is waiting when the call arrives. The delay keeps
            // the call pending while the check for a loading overlay runs.
            server.Enqueue(kClaimCall, CallScript().Delay(200ms).Answer(answer));
        }
        else
        {
            server.Enqueue(kClaimCall,
                           CallScript().Delay(200ms).Fail(grpc::StatusCode::FAILED_PRECONDITION, "no"));
        }
        Tap(Row(2), "Claim");
        // The case has to stop here if no request came, because back() on an empty list is
        // undefined.
        ASSERT_TRUE(StepUntilTrue([&] { return AskedClaims().size() == before + 1; }));
        EXPECT_EQ(AskedClaims().back(), std::vector<std::string>{"daily_mission_slot_2"});
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>()) << "no overlay over a mission claim";
        // The window redraws from the account the call left.
        ASSERT_TRUE(StepUntilTrue([&] { return Shown(Row(2), "Completed/Frame") == c.answered; }));
        // A refused call brings no account, so the claim state stays 1 and the glow remains. The
        // answered call brings -1, which puts it out.
        EXPECT_EQ(Shown(Row(2), "ClaimableGlow"), !c.answered);
        Step(5);
        EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "a failed claim shows nothing";
        Window().OnClickClose();
        // The next round's OpenPage waits for the window to be open and would pass at once on one
        // that is still closing.
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<BattlePassUI>(); }));
        Step(2);
    }
}

TEST_F(PassMissionPage, ATierLockedRowOffersThePassAndAnUnclaimableRowDoesNothing)
{
    Account().BattlePass.Type = BattlePassType::Normal;
    Account().SetTaskClaimable("pass_mission_slot_2", 1);
    OpenPage();
    // Row 1 is open to every tier but has claim state 0, so the tap must do nothing at all, not
    // even offer the pass.
    Tap(Row(1), "Claim");
    Step(3);
    EXPECT_FALSE(Screens().Shown(kDialogMessage));
    // Row 7 is pass slot 2: claimable, but locked by the Normal tier. The tier is therefore tested
    // ahead of the claim state, and the offer takes the place of the claim.
    Tap(Row(7), "Claim");
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Get the battle pass?");
    Screens().Click(kDialogConfirm);
    Step(3);
    EXPECT_TRUE(AskedClaims().empty()) << "a locked mission is not claimed";
    // A Normal player's claimable pass missions never light the page's dot.
    Page().SetAlarm();
    // Pass slot 2 was made claimable at the start, so it is the tier alone that keeps the dot
    // dark.
    EXPECT_FALSE(Screens().Shown("Center/" + Window().gameObject().Name() + "/Panel/Tabs/Tab_Mission/Alarm"));
}

TEST_F(PassMissionPage, TheRerollDialogNamesThePriceTheRerollsLeftAndTheLimitAndRerollsThatMission)
{
    struct Case
    {
        int number;
        int cost;
        int used;
        const char* message;
    };
    // The rerolls left are the limit of 3 less those used: 1 used leaves 2, none used leaves 3, 2
    // used leave 1. A price of 0 still goes through the dialog.
    const std::vector<Case> cases{
        {1, 50, 1, "Change this mission for 50 gold? 2 of 3 changes left today."},
        {7, 120, 0, "Change this mission for 120 gold? 3 of 3 changes left today."},
        {3, 0, 2, "Change this mission for 0 gold? 1 of 3 changes left today."},
    };
    OpenPage();
    std::size_t calls = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        Account().MissionRerollCost = c.cost;
        // No Redraw follows, so the dialog has to read price and count from the account at the
        // tap, not from what the row was last drawn with.
        Account().CurrentMissionRerollCount = c.used;
        frontend::RerollMissionResponse answer;
        *answer.mutable_userstate() = StateWith({});
        // Answered late enough that the overlay is seen standing.
        server.Enqueue(kRerollCall, CallScript().Delay(800ms).Answer(answer));
        Tap(Row(c.number), "ReRoll");
        ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
        EXPECT_EQ(Screens().Text(kDialogMessage), c.message);
        Screens().Click(kDialogConfirm);
        ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kRerollCall).size() == calls + 1; }));
        ++calls;
        // The request carries the page's number from 1 to 10, not the slot within its kind: row 7
        // sends 7 although it is pass slot 2.
        EXPECT_EQ(server.Calls(kRerollCall).back().Request<frontend::RerollMissionRequest>().missionnumber(),
                  c.number);
        EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>())
            << "the overlay stands over the reroll";
        // The overlay closes when the call is over. The account may be reset only after that, or
        // the answer would overwrite the reset.
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }));
        // The answer's account replaced the case's: the case sets its own again.
        ResetAccount();
        Redraw();
    }
}

// The time left is shown as a clock without its days: 29 hours, 4 minutes and 3 seconds ahead
// reads 05:04:03. The seconds can be compared exactly because the virtual clock moves only when a
// case moves it.
TEST_F(PassMissionPage, AtTheDailyLimitTheRerollTellsTheTimeLeftWithoutACall)
{
    // Equal to the limit, so 3 - 3 leaves none; the notice comes at the tap, in place of the
    // dialog.
    Account().CurrentMissionRerollCount = 3;
    Account().WelcomeAttendanceExpiration = At(24h + 5h + 4min + 3s);
    OpenPage();
    Tap(Row(2), "ReRoll");
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kNotice); }));
    EXPECT_EQ(Screens().Text(kNotice), "No more changes today. More in 05:04:03.");
    EXPECT_FALSE(Screens().Shown(kDialogMessage));
    Step(10);
    EXPECT_TRUE(server.Calls(kRerollCall).empty());
}

TEST_F(PassMissionPage, TooLittleGoldLeadsToTheShopsCurrencyOrIsRefusedInALobbySession)
{
    // One below the price of 50, the nearest amount that must be refused. The price dialog still
    // appears first; the gold is checked when it is confirmed.
    Account().SetGold(49);
    OpenPage();
    Tap(Row(1), "ReRoll");
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    Screens().Click(kDialogConfirm);
    // Waits for the text, not for the dialog to be shown: the price dialog uses the same path, so
    // a check for its presence could pass before the message has changed.
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Text(kDialogMessage) == "Not enough gold."; }));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::ShopUI>(); }));
    EXPECT_TRUE(server.Calls(kRerollCall).empty());
    // Closed so that the later check that no shop is open speaks for the lobby session alone.
    ScreenManager().CloseUI<UI::ShopUI>();
    Step(3);

    // Inside a lobby session the shop is not offered.
    auto& launcher = Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
    Step();
    // The gold is not raised in between, so the session state is what turns the offer of the shop
    // into a refusal.
    launcher.SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
    Tap(Row(1), "ReRoll");
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kNotice); }));
    EXPECT_EQ(Screens().Text(kNotice), "You cannot buy while in a lobby session.");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    EXPECT_TRUE(server.Calls(kRerollCall).empty());
    // Put back so that nothing that still runs after the checks takes the player to be in a lobby
    // session.
    launcher.SetLobbySessionState(Engine::LobbySessionState::None);
}

TEST_F(PassMissionPage, ARefusedRerollClosesTheOverlayAndRedrawsWithoutAMessage)
{
    OpenPage();
    server.Enqueue(kRerollCall, CallScript().Delay(200ms).Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    Tap(Row(4), "ReRoll");
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kRerollCall).size() == 1; }));
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::CommonLoadingUI>(); }));
    // A message could only follow the failed call, so some frames pass after the overlay has
    // closed before its absence is checked.
    Step(5);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    // The failed call carried no account, so row 4 still draws the mission it had before the tap.
    EXPECT_EQ(TextOf(Row(4), "Description"), "Get hit by items 5 times") << "the mission stays";
}

TEST_F(PassMissionPage, TheDailyRefreshSyncsOnceAndRedrawsTheNewDay)
{
    Account().WelcomeAttendanceExpiration = At(1h + 2min + 30s);
    // Kept well beyond the jump of the clock below. The fixture's 40 minutes would run out in it
    // as well, and the stock's own sync would spoil the count.
    Account().BattlePass.StockRefillTime = At(5h);
    OpenPage();
    EXPECT_EQ(Screens().Text(InPage("RefreshTime/Header")), "Missions reset in");
    // Seconds are dropped, not rounded: 1 hour, 2 minutes and 30 seconds reads "1H 2M".
    EXPECT_EQ(Screens().Text(InPage("RefreshTime/Remaining")), "1H 2M");
    const std::size_t before = Syncs();
    // A sync that brings a day that has ended already (the backend is late): one sync, then a wait.
    frontend::SyncResponse stale;
    *stale.mutable_userstate() = StateWith({});
    // The day's end lies behind the virtual clock, so the countdown has already run out again when
    // this answer is applied.
    stale.mutable_userstate()->mutable_welcomeattendanceexpiration()->set_seconds(1'000'000'000);
    server.Enqueue(kSyncCall, CallScript().Delay(200ms).Answer(stale));
    // Passes the day's end by 30 seconds.
    now += 1h + 3min;
    ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == before + 1; }));
    // The wait for the next attempt is tested only once this sync has ended; until then a missing
    // second sync would prove nothing.
    ASSERT_TRUE(StepUntilTrue([&] { return !Page().Countdown().Resyncing(); }));
    // Frames run for three seconds while the virtual clock stands still. A countdown that asked
    // again at each tick would add syncs here.
    StepSeconds(3.0f);
    EXPECT_EQ(Syncs(), before + 1) << "the same passed day is not synced every second";

    // Past the wait the next sync brings the new day, which the page counts down to.
    now += 31s;
    ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == before + 2; }));
    // The day part appears only when a day or more is left, so a 'D' in the text shows that the
    // new expiry has been taken over.
    ASSERT_TRUE(StepUntilTrue(
        [&] { return Screens().Text(InPage("RefreshTime/Remaining")).find('D') != std::string::npos; }))
        << "the default answer's day ends years ahead";
    StepSeconds(3.0f);
    EXPECT_EQ(Syncs(), before + 2);
}

} // namespace
} // namespace Vantrel::Testing
