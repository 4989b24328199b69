// The two indicators of the battle-pass missions page: the weekly points as segments against the first
// weekly milestone (a limit of 0 leaves them empty), the weekly reward's claim and its texts, the week's
// countdown; the points stock with its refill amount and time, and the one sync when the refill time passes.
// The page's and the window's alarm dots for claimable missions and the weekly reward. Backend calls go over
// gRPC to the scripted server on 127.0.0.1.

#include "tests/support/ui/GameConfigOverride.h"
#include "tests/ui/rewards/passmissions/PassMissionsFixture.h"

#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/rewards/BattlePassStockIndicator.h"
#include "ui/rewards/BattlePassWeeklyPointsIndicator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Lobby::BattlePass::BattlePassStockIndicator;
using UI::Lobby::BattlePass::BattlePassWeeklyPointsIndicator;

// SegmentFills is static and takes plain numbers, so this runs without the lobby. Each segment
// stands for an equal share of the limit, and a segment fills only after those before it are full:
// with 5 segments and a limit of 100 a share is 20, so 50 points give two full segments and 10 of
// 20 in the third.
TEST(BattlePassWeeklySegments, TheSegmentsShareTheLimitAndFillInOrder)
{
    struct Case
    {
        const char* label;
        std::size_t segments;
        int limit;
        int points;
        std::vector<float> fills;
    };
    // Where the limit does not divide evenly the share is a fraction: 30 over 4 segments is 7.5,
    // so 10 points fill the first and leave 2.5 of 7.5, a third, in the second. Points outside the
    // range from 0 to the limit are held at its ends, and a limit of 0 or less gives empty
    // segments whatever the points.
    const std::vector<Case> cases{
        {"half of the limit", 5, 100, 50, {1, 1, 0.5f, 0, 0}},
        {"none", 5, 100, 0, {0, 0, 0, 0, 0}},
        {"on a segment's end", 5, 100, 40, {1, 1, 0, 0, 0}},
        {"at the limit", 5, 100, 100, {1, 1, 1, 1, 1}},
        {"past the limit", 5, 100, 130, {1, 1, 1, 1, 1}},
        {"below zero", 5, 100, -5, {0, 0, 0, 0, 0}},
        {"a limit the segments do not divide", 4, 30, 10, {1, 0.3333333f, 0, 0}},
        {"a limit of 0", 5, 0, 50, {0, 0, 0, 0, 0}},
        {"a limit below 0", 5, -10, 50, {0, 0, 0, 0, 0}},
        {"no segments", 0, 100, 50, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::vector<float> fills =
            BattlePassWeeklyPointsIndicator::SegmentFills(c.segments, c.limit, c.points);
        // Ends the test on a wrong count, since the loop indexes both lists by the same number.
        // For the case without segments this is the whole check.
        ASSERT_EQ(fills.size(), c.fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i)
        {
            // A division by a limit of 0 would show up here as infinity or NaN.
            EXPECT_TRUE(std::isfinite(fills[i]));
            EXPECT_NEAR(fills[i], c.fills[i], 1e-5f) << "segment " << i;
        }
    }
}

// Adds the two indicators as objects, for the values that no text shows, such as the limits and
// whether a countdown runs. What the player sees is read from the screen by path.
class PassIndicators : public PassMissionsFixture
{
protected:
    BattlePassWeeklyPointsIndicator& Weekly() { return *Page().WeeklyPointsIndicator(); }
    BattlePassStockIndicator& Stock() { return *Page().StockIndicator(); }
};

// Only the first entry of the comma-separated list counts. Blanks around it are ignored, so " 45 ,
// 90" gives 45, but the entry must be a number as a whole: "12x,40" gives 0, neither 12 nor the 40
// behind it.
TEST_F(PassIndicators, TheWeeklyLimitIsTheFirstMilestoneOrZeroWhenItIsNoNumber)
{
    // A missing optional stands for a setting that is absent, which is a case of its own beside a
    // setting that holds no number.
    const std::vector<std::pair<std::optional<std::string>, int>> cases{
        {"30,60,100", 30}, {"100", 100},  {" 45 , 90", 45},  {"abc,10", 0},
        {"", 0},           {"12x,40", 0}, {std::nullopt, 0},
    };
    for (const auto& [value, limit] : cases)
    {
        SCOPED_TRACE(value.value_or("(missing)"));
        GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"weekly_mission_milestones", value}});
        // Called directly, because an indicator already on the page keeps the limit it was made
        // with.
        EXPECT_EQ(BattlePassWeeklyPointsIndicator::ParseLimitWeeklyPoints(), limit);
    }
}

TEST_F(PassIndicators, TheWeeklyPointsShowTheirSegmentsAndTheClaimByTheRewardsState)
{
    // The claim state is 1 for claimable, 0 for not yet and -1 for claimed. The text holds the
    // points between 0 and the limit, so 45 reads "30/30" and -5 reads "0/30"; while the reward
    // can be claimed, the offer takes the place of the numbers. 15 points are 6 + 6 + 3, hence two
    // full segments and a half one.
    struct Case
    {
        const char* label;
        int points;
        int claimState;
        const char* text;
        std::vector<float> fills;
    };
    // The content set's first milestone is 30 points: 6 a segment.
    const std::vector<Case> cases{
        {"on the way", 15, 0, "15/30", {1, 1, 0.5f, 0, 0}},
        {"past the milestone, claimable", 130, 1, "Claim weekly rewards", {1, 1, 1, 1, 1}},
        {"past the milestone, claimed", 45, -1, "30/30", {1, 1, 1, 1, 1}},
        {"below zero", -5, 0, "0/30", {0, 0, 0, 0, 0}},
    };
    // Gives 2 days, 3 hours and 4 minutes; the 30 seconds are dropped from the text.
    Account().WeeklyMissionExpiration = At(48h + 3h + 4min + 30s);
    OpenPage();
    EXPECT_EQ(Weekly().LimitWeeklyPoints(), 30);
    EXPECT_EQ(Screens().Text(InPage("WeeklyPoints/RemainingTime")), "Resets in 2D 3H 4M");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Account().WeeklyMissionPoint = c.points;
        Account().SetTaskClaimable("weekly_mission_01", c.claimState);
        Redraw();
        EXPECT_EQ(Screens().Text(InPage("WeeklyPoints/ClaimButton/Progress")), c.text);
        for (std::size_t i = 0; i < c.fills.size(); ++i)
        {
            EXPECT_NEAR(Screens().Fill(InPage("WeeklyPoints/Bar/Segment" + std::to_string(i) + "/Fill")),
                        c.fills[i], 1e-5f)
                << "segment " << i;
        }
        // The claim state decides, not the points: the case with 45 points is past the milestone,
        // yet its button is off because the reward has been claimed.
        const bool claimable = c.claimState > 0;
        EXPECT_EQ(Screens().Get<Platform::Button>(InPage("WeeklyPoints/ClaimButton")).Interactable(),
                  claimable);
        EXPECT_EQ(Screens().ColorOf(InPage("WeeklyPoints/ClaimButton")),
                  claimable ? Platform::Color(0x3F / 255.0f, 0xA3 / 255.0f, 0x4D / 255.0f, 1.0f)
                            : Platform::Color(0x4A / 255.0f, 0x4A / 255.0f, 0x5A / 255.0f, 1.0f));
    }
}

TEST_F(PassIndicators, AWeeklyLimitOfZeroLeavesTheSegmentsEmpty)
{
    // The page's own indicator is made with the content set's limit of 30, so the case needs a
    // second one beside it.
    OpenPage();
    // The limit is read when an indicator is made: one made with the value in place.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"weekly_mission_milestones", "none"}});
    Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(
        "ui/rewards/BattlePassWeeklyPointsIndicator", &Page().transform());
    // Ends the case when the prefab cannot be made, as the pointer is used right after.
    ASSERT_NE(made, nullptr);
    auto* weekly = made->GetComponent<BattlePassWeeklyPointsIndicator>();
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->LimitWeeklyPoints(), 0);
    Account().WeeklyMissionPoint = 20;
    // The second indicator is drawn by a direct call, not through a refresh of the window.
    weekly->ShowWeeklyPoints();
    // The points are held at the limit here too, so 20 points against a limit of 0 read "0/0".
    EXPECT_EQ(TextOf(*weekly, "ClaimButton/Progress"), "0/0");
    for (int i = 0; i < 5; ++i)
    {
        const std::string segment = "Bar/Segment" + std::to_string(i) + "/Fill";
        EXPECT_EQ(Part(*weekly, segment.c_str()).GetComponent<Platform::Image>()->FillAmount(), 0.0f)
            << segment;
    }
    // Removed by the case that made it, with one more frame for the removal to take effect before
    // the fixture is torn down.
    Platform::Object::Destroy(*made);
    Step();
}

// The request must name the weekly task and nothing else. After a refusal the reward stays on
// offer, while an answer takes over the account it carries, in which the reward is claimed.
TEST_F(PassIndicators, TheWeeklyClaimCallsTheBackendWithItsTaskAndTheWindowRedrawsInAnyOutcome)
{
    struct Case
    {
        const char* label;
        bool answered;
    };
    Account().WeeklyMissionPoint = 40;
    OpenPage();
    for (const Case c : {Case{"refused", false}, Case{"answered", true}})
    {
        SCOPED_TRACE(c.label);
        // The reset comes first because it puts the claim states back to 0, which would undo the
        // weekly state set below. It does not touch the weekly points, so these are set by hand.
        ResetAccount();
        Account().WeeklyMissionPoint = 40;
        Account().SetTaskClaimable("weekly_mission_01", 1);
        Redraw();
        // Requests of the earlier round stay on the server's list, so the new one is counted from
        // here.
        const std::size_t before = AskedClaims().size();
        if (c.answered)
        {
            frontend::ClaimRewardsResponse answer;
            answer.add_taskclaims()->set_taskid("weekly_mission_01");
            *answer.mutable_userstate() = StateWith({{"weekly_mission_01", -1}});
            server.Enqueue(kClaimCall, CallScript().Delay(200ms).Answer(answer));
        }
        else
        {
            // The failure is scripted: the server itself returns this status after 200 ms, so the
            // case does not have to wait for a real deadline.
            server.Enqueue(kClaimCall,
                           CallScript().Delay(200ms).Fail(grpc::StatusCode::DEADLINE_EXCEEDED, "slow"));
        }
        Screens().Click(InPage("WeeklyPoints/ClaimButton"));
        ASSERT_TRUE(StepUntilTrue([&] { return AskedClaims().size() == before + 1; }));
        EXPECT_EQ(AskedClaims().back(), std::vector<std::string>{"weekly_mission_01"});
        // The sample account of the answer holds 40 weekly points.
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                return Screens().Get<Platform::Button>(InPage("WeeklyPoints/ClaimButton")).Interactable() ==
                       !c.answered;
            }));
        // 40 points are held at the limit of 30 once the reward is claimed. After the refusal the
        // claim state is still 1, so the offer stands in their place.
        EXPECT_EQ(Screens().Text(InPage("WeeklyPoints/ClaimButton/Progress")),
                  c.answered ? "30/30" : "Claim weekly rewards");
    }
}

TEST_F(PassIndicators, TheStockShowsItsCountRefillAmountAndTheMinutesAndSecondsToTheRefill)
{
    struct Case
    {
        const char* label;
        int stock;
        Clock::duration refillIn;
        const char* count;
        const char* refill;
    };
    // Only minutes and seconds are shown, so a refill 1 hour, 2 minutes and 3 seconds away reads
    // "02:03". A full stock waits for nothing: it reads "00:00" even though its refill time is 10
    // minutes ahead.
    const std::vector<Case> cases{
        {"a refill an hour and more away", 2, 1h + 2min + 3s, "2/5", "02:03"},
        {"a refill seconds away", 4, 9s, "4/5", "00:09"},
        {"a full stock", 5, 10min, "5/5", "00:00"},
    };
    OpenPage();
    EXPECT_EQ(Stock().RefillStockLimit(), 5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Account().BattlePass.PointsInStock = c.stock;
        // Taken from the virtual clock, which stands still during the case, so the seconds in the
        // expected text cannot drift.
        Account().BattlePass.StockRefillTime = At(c.refillIn);
        Redraw();
        EXPECT_EQ(Screens().Text(InPage("Stock/Count")), c.count);
        EXPECT_EQ(Screens().Text(InPage("Stock/Recovery")), "+1");
        EXPECT_EQ(Screens().Text(InPage("Stock/RefillTime")), c.refill);
        // The limit is 5, so the countdown runs at 2 and 4 points and rests at 5.
        EXPECT_EQ(Stock().Countdown().Running(), c.stock != 5) << "a full stock counts nothing";
    }
}

TEST_F(PassIndicators, WhenTheRefillTimePassesTheAccountIsSyncedOnceAndTheNewStockShown)
{
    Account().BattlePass.PointsInStock = 3;
    // Set before the page opens so that its first drawing already counts down from three seconds.
    Account().BattlePass.StockRefillTime = At(3s);
    OpenPage();
    EXPECT_EQ(Screens().Text(InPage("Stock/RefillTime")), "00:03");
    const std::size_t before = Syncs();
    frontend::SyncResponse refilled;
    *refilled.mutable_userstate() = StateWith({});
    // 4 is above the 3 shown so far, which makes the new account visible, and below the limit of
    // 5, so the countdown has a next refill to run to.
    refilled.mutable_userstate()->mutable_battlepass()->set_points_in_stock(4);
    // Every sync answers the refilled stock, so the one the refill starts shows it whatever else syncs.
    server.SetDefault(kSyncCall, CallScript().Delay(200ms).Answer(refilled));
    // Passes the refill by one second. The day's end and the week's end are hours away in the
    // fixture's account, so neither of their countdowns runs out in this jump.
    now += 4s;
    // Compared for equality, so a burst of syncs that skipped past one would fail here.
    ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == before + 1; }));
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Text(InPage("Stock/Count")) == "4/5"; }));
    // Gives a countdown that had not taken over the new refill time several ticks in which to ask
    // again.
    StepSeconds(3.0f);
    EXPECT_EQ(Syncs(), before + 1);
    EXPECT_TRUE(Stock().Countdown().Running()) << "the refreshed window counts to the next refill";
}

TEST_F(PassIndicators, ThePagesDotsAnnounceClaimableMissionsByTierAndTheWeeklyRewardOnce)
{
    struct Case
    {
        const char* label;
        Engine::BattlePassType tier;
        std::vector<std::string> claimable;
        bool missionDot, weeklyDot;
    };
    // A claimable pass mission counts for every tier in the table but Normal, the one that locks
    // it. The weekly reward lights the page's dot as well as its own, whatever the tier. An id
    // beyond the five daily slots is ignored even when its claim state is 1.
    const std::vector<Case> cases{
        {"nothing", Engine::BattlePassType::VIP, {}, false, false},
        {"a daily mission", Engine::BattlePassType::Normal, {"daily_mission_slot_5"}, true, false},
        {"a pass mission of a Normal player",
         Engine::BattlePassType::Normal,
         {"pass_mission_slot_2"},
         false,
         false},
        {"a pass mission of a VIP", Engine::BattlePassType::VIP, {"pass_mission_slot_2"}, true, false},
        {"a pass mission of tier None", Engine::BattlePassType::None, {"pass_mission_slot_2"}, true, false},
        {"the weekly reward", Engine::BattlePassType::Normal, {"weekly_mission_01"}, true, true},
        {"a sixth daily slot", Engine::BattlePassType::VIP, {"daily_mission_slot_6"}, false, false},
    };
    OpenPage();
    const std::string missionDot = "Center/" + Window().gameObject().Name() + "/Panel/Tabs/Tab_Mission/Alarm";
    const std::string indicatorDot = "Center/" + Window().gameObject().Name() + "/Panel/Indicator/Alarm";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ResetAccount();
        // Follows ResetAccount, which sets the tier to VIP.
        Account().BattlePass.Type = c.tier;
        // The set of announced ids is reached through the class, not through a page, so it
        // outlives a case. Without clearing it the case of tier None would stay dark, since the
        // VIP case before it has already announced the same pass slot.
        UI::Lobby::BattlePass::BattlePassPageUI::NotifiedTaskIdSet().clear();
        for (const std::string& taskId : c.claimable)
        {
            Account().SetTaskClaimable(taskId, 1);
        }
        // Asked before Page().SetAlarm, which marks the ids as announced. The question itself
        // marks nothing, or the two dots checked after it would stay dark.
        EXPECT_EQ(BattlePassMissionPageUI::HasClaimableTaskIds(), c.missionDot);
        Window().Indicator()->SetAlarm();
        EXPECT_EQ(Screens().Shown(indicatorDot), c.missionDot) << "the window's indicator uses the same test";
        Page().SetAlarm();
        EXPECT_EQ(Screens().Shown(missionDot), c.missionDot);
        EXPECT_EQ(Screens().Shown(InPage("WeeklyPoints/ClaimButton/Alarm")), c.weeklyDot);
        // Announced once: the next check finds nothing new.
        Page().SetAlarm();
        EXPECT_FALSE(Screens().Shown(missionDot));
        // The claim states are still 1 at this point; the answer is now no because the ids have
        // been announced.
        EXPECT_FALSE(BattlePassMissionPageUI::HasClaimableTaskIds());
    }
}

} // namespace
} // namespace Vantrel::Testing
