// The missions page of the tasks window: the daily slots drawn from the account's missions and claim states,
// the change dialog (its price, the reroll call, the way to the shop with too little gold), the claim over
// gRPC with its gold popup or its error, the two countdowns with their reset texts and resynchronisations,
// and the weekly milestones against the account's points. Backend calls go to the scripted server on
// 127.0.0.1.

#include "tests/support/ui/GameConfigOverride.h"
#include "tests/ui/rewards/tasks/TasksPageFixture.h"

#include "definition/mission.pb.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/AnnouncementUI.h"
#include "ui/rewards/DailyMissionListUI.h"
#include "ui/rewards/DailyMissionSlotUI.h"
#include "ui/rewards/MissionUI.h"
#include "ui/rewards/WeeklyMissionListUI.h"
#include "ui/shop/CommonRewardPopupUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Lobby::DailyMissionListUI;
using UI::Lobby::MissionUI;
using UI::Lobby::TaskPageType;
using UI::Lobby::WeeklyMissionListUI;

constexpr const char* kRerollCall = "/frontend.Mission/RerollMission";
// The dialog and the notice stand under "Top", outside the tasks window, so these paths are
// complete and do not go through MissionPage.
constexpr const char* kDialogMessage = "Top/CommonDialogUI/Panel/Message";
constexpr const char* kDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
constexpr const char* kNotice = "Top/AnnouncementUI/Panel/Message";

// Counted from the real clock, so it suits resets that must lie ahead of a running case; the cases
// on a virtual clock build their times from that clock instead. The cast brings the clock's unit
// to the game's ticks.
Engine::DateTime In(std::chrono::system_clock::duration span)
{
    return std::chrono::time_point_cast<Engine::DateTimeTicks>(std::chrono::system_clock::now() + span);
}

// Fixture that drives the missions page through the paths of its daily slots and weekly
// milestones. SetMissions and the claim levels put the account into a state, SetPage or opening
// the window draws it, and the cases compare texts and visible parts. Changes to the account made
// after the window is open need another SetPage, or SetAlarm for the dot, before the page is read.
// StateWith builds the user state that scripted claim and reroll answers carry.
class MissionPageScreen : public TasksPageFixture
{
protected:
    // Usable only with the tasks window open, since the page pointer is not checked.
    MissionUI& Page() { return *dynamic_cast<MissionUI*>(Window().Page(TaskPageType::Mission)); }
    // Numbers count from 1. An empty part names the slot itself without a trailing slash: (4, "")
    // ends in "Daily/Mission4", (1, "Claim") in "Daily/Mission1/Claim".
    std::string Slot(int number, const std::string& part)
    {
        return MissionPage("Daily/Mission" + std::to_string(number) + (part.empty() ? "" : "/" + part));
    }
    std::string Milestone(int number, const std::string& part)
    {
        return MissionPage("Weekly/Milestone" + std::to_string(number) + (part.empty() ? "" : "/" + part));
    }
    bool Interactable(const std::string& path)
    {
        return Screens().Get<Platform::Button>(path).Interactable();
    }
    // The daily missions 1 to 5 of the account, with the given tasks (empty: none), all ending in a day, and
    // a week ending in three (a reset already passed would resync the account).
    void SetMissions(const std::vector<std::pair<std::string, float>>& missions)
    {
        // All five missions are written each time, whatever the list's length: those past its end
        // get an empty task id, which clears what an earlier round or the lobby's load left there.
        for (std::size_t i = 0; i < 5; ++i)
        {
            Engine::DailyMission mission;
            if (i < missions.size())
            {
                mission.TaskId = missions[i].first;
                mission.Record.MeasureValue = missions[i].second;
            }
            mission.Expiration = In(24h);
            // The account numbers its missions from 1, the list from 0.
            Account().SetDailyMission(static_cast<std::int32_t>(i + 1), mission);
        }
        Account().WeeklyMissionExpiration = In(72h);
    }
    // The lobby with the page open on missions 1 to 3 of the shipped table, none claimable yet.
    void EnterOnMissions()
    {
        EnterLobby();
        // Set between the lobby's load and the opening of the window, so that these missions
        // replace the loaded ones and are what the page first draws.
        SetMissions({{"daily_mission_01", 2}, {"daily_mission_02", 0}, {"daily_mission_03", 4}});
        OpenWindow(TaskPageType::Mission);
    }
    static commons::UserState StateWith(const std::vector<std::pair<std::string, int>>& tasks)
    {
        commons::UserState state = UserStateSamples::Accepted();
        // Levels are laid over the accepted sample, replacing or adding single entries; an empty
        // list gives the sample unchanged.
        for (const auto& [taskId, level] : tasks)
        {
            (*state.mutable_claimabletasks())[taskId] = level;
        }
        return state;
    }
};

TEST_F(MissionPageScreen, TheDailySlotsShowProgressAgainstTheTargetAndTheirState)
{
    struct Case
    {
        int number;
        const char* progress;
        const char* count;
        const char* title;
        bool change, claim, rewarded;
    };
    // The progress is not always the stored value. Mission 1 has no claim and shows its stored 2
    // of 3. Mission 2 is stored at 0 but claimable, so it shows its full target, 1 of 1; mission 3
    // is stored at 4 but claimed and shows 5 of 5. Change, claim and rewarded exclude one another.
    const std::vector<Case> cases{
        {1, "2", "/3", "Win 3 rounds", true, false, false},
        {2, "1", "/1", "Win 1 match", false, true, false},
        {3, "5", "/5", nullptr, false, false, true},
    };
    EnterLobby();
    SetMissions({{"daily_mission_01", 2}, {"daily_mission_02", 0}, {"daily_mission_03", 4}});
    Account().SetTaskClaimable("daily_mission_02", 1);
    Account().SetTaskClaimable("daily_mission_03", -1);
    OpenWindow(TaskPageType::Mission);
    ASSERT_TRUE(Screens().Shown(MissionPage("")));

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Screens().Text(Slot(c.number, "Progress")), c.progress);
        EXPECT_EQ(Screens().Text(Slot(c.number, "Count")), c.count);
        // A null title leaves the description unchecked for that mission.
        if (c.title != nullptr)
        {
            EXPECT_EQ(Screens().Text(Slot(c.number, "Description")), c.title);
        }
        EXPECT_EQ(Screens().Text(Slot(c.number, "Gold")), "200") << "the shipped missions pay 200 gold";
        EXPECT_EQ(Screens().Shown(Slot(c.number, "Change")), c.change);
        EXPECT_EQ(Screens().Shown(Slot(c.number, "Claim")), c.claim);
        EXPECT_EQ(Screens().Shown(Slot(c.number, "ClaimableOver")), c.claim);
        EXPECT_EQ(Screens().Shown(Slot(c.number, "Rewarded")), c.rewarded);
    }
    // Missions 4 and 5 are empty: their slots show nothing.
    EXPECT_FALSE(Screens().Shown(Slot(4, "")));
    EXPECT_FALSE(Screens().Shown(Slot(5, "")));
    EXPECT_TRUE(Screens().Shown(MissionPage("Alarm"))) << "mission 2 can be claimed";
}

TEST_F(MissionPageScreen, TheRedDotFollowsTheFirstThreeMissionsAndTheMilestones)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, int>> tasks;
        int points;
        bool dot;
    };
    // Mission 4 shows no slot of its own on the dot, so a claim waiting there must not light it,
    // whereas the all-clear mission does. For a milestone the points alone are enough: at 30
    // points the first one lights the dot until its claim level is -1.
    const std::vector<Case> cases{
        {"nothing to claim", {}, 0, false},
        {"mission 3 claimable", {{"daily_mission_03", 1}}, 0, true},
        {"only mission 4 claimable", {{"daily_mission_04", 1}}, 0, false},
        {"the all-clear claimable", {{"daily_mission_allclear", 1}}, 0, true},
        {"milestone 1 reached, not claimed", {}, 30, true},
        {"milestone 1 reached and claimed", {{"weekly_mission_01", -1}}, 30, false},
    };
    EnterLobby();
    SetMissions({{"daily_mission_01", 0},
                 {"daily_mission_02", 0},
                 {"daily_mission_03", 0},
                 {"daily_mission_04", 0},
                 {"daily_mission_05", 0}});
    OpenWindow(TaskPageType::Mission);
    // The window stays open for all the cases; each one changes the account and asks for the dot
    // again.
    for (const Case& c : cases)
    {
        for (const char* id :
             {"daily_mission_03", "daily_mission_04", "daily_mission_allclear", "weekly_mission_01"})
        {
            // The account lives on between the cases, so each id a case may touch goes back to 0
            // first. Without this, mission 3 from the second case would light the dot in the
            // third.
            Account().SetTaskClaimable(id, 0);
        }
        for (const auto& [id, level] : c.tasks)
        {
            Account().SetTaskClaimable(id, level);
        }
        Account().WeeklyMissionPoint = c.points;
        // Works the dots out from the account without redrawing the page, which is all this case
        // needs.
        Window().SetAlarm();
        EXPECT_EQ(Screens().Shown(MissionPage("Alarm")), c.dot) << c.label;
    }
}

TEST_F(MissionPageScreen, TheChangeButtonAsksThePriceOrLeadsToTheShopsCurrency)
{
    EnterOnMissions();
    // 99 gold against the shipped price of 100: the way to the shop.
    Account().SetGold(99);
    Screens().Click(Slot(1, "Change"));
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Not enough gold.");
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::ShopUI>(); }));
    // With too little gold the confirm button only leads to the shop; no reroll may have been
    // sent. The empty log also lets the later wait look for exactly one call.
    EXPECT_TRUE(server.Calls(kRerollCall).empty());
    ScreenManager().CloseUI<UI::ShopUI>();
    Step(3);

    // 100 gold: the price, then the reroll of that mission, whose answer the window draws.
    Account().SetGold(100);
    commons::UserState rerolled = StateWith({});
    // Index 0 of the answer's missions is mission number 1, the one whose change was asked for;
    // the request below must carry that number, not the index.
    rerolled.mutable_dailymissions(0)->set_taskid("daily_mission_04");
    frontend::RerollMissionResponse answer;
    *answer.mutable_userstate() = rerolled;
    server.Enqueue(kRerollCall, CallScript().Delay(300ms).Answer(answer));
    Screens().Click(Slot(1, "Change"));
    ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kDialogMessage); }));
    EXPECT_EQ(Screens().Text(kDialogMessage), "Change this mission for 100 gold?");
    Screens().Click(kDialogConfirm);
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kRerollCall).size() == 1; }));
    EXPECT_EQ(server.Calls(kRerollCall).front().Request<frontend::RerollMissionRequest>().missionnumber(), 1);
    // The window redraws the page of its lit tab (attendance); the mission page shows the new mission when
    // it is drawn next.
    ASSERT_TRUE(StepUntilTrue([&] { return Account().GetDailyMission(1).TaskId == "daily_mission_04"; }));
    Window().SetPage(TaskPageType::Mission);
    // The target shows which mission is drawn: "/3" belonged to daily_mission_01, "/5" belongs to
    // daily_mission_04.
    EXPECT_EQ(Screens().Text(Slot(1, "Count")), "/5");
}

TEST_F(MissionPageScreen, AClaimShowsItsGoldOrTheClaimErrorAndTheSlotFollowsTheAccount)
{
    struct Case
    {
        const char* label;
        bool answered;
    };
    for (const Case c : {Case{"answered", true}, Case{"refused", false}})
    {
        SCOPED_TRACE(c.label);
        EnterOnMissions();
        Account().SetTaskClaimable("daily_mission_02", 1);
        // The level was raised after the window had been drawn, so the page is set again to bring
        // up the claim button.
        Window().SetPage(TaskPageType::Mission);
        ASSERT_TRUE(Screens().Shown(Slot(2, "Claim")));
        if (c.answered)
        {
            commons::UserState claimed = StateWith({{"daily_mission_02", -1}});
            // The answer replaces the account's missions too, so its second entry is given the
            // claimed id. Slot 2 then still holds daily_mission_02, and the level of -1 shows
            // there as rewarded.
            claimed.mutable_dailymissions(1)->set_taskid("daily_mission_02");
            frontend::ClaimRewardsResponse answer;
            answer.add_taskclaims()->set_taskid("daily_mission_02");
            *answer.mutable_userstate() = claimed;
            // The delay leaves the claim unanswered for a while after the click, as a real call
            // would be.
            server.Enqueue(kClaimCall, CallScript().Delay(300ms).Answer(answer));
        }
        else
        {
            server.Enqueue(kClaimCall,
                           CallScript().Delay(300ms).Fail(grpc::StatusCode::FAILED_PRECONDITION, "no"));
        }
        Screens().Click(Slot(2, "Claim"));
        ASSERT_TRUE(StepUntilTrue([&] { return !AskedClaims().empty(); }));
        EXPECT_EQ(AskedClaims().back(), std::vector<std::string>{"daily_mission_02"});
        if (c.answered)
        {
            ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>(); }))
                << "the gold it paid is shown";
            // The two outcomes exclude each other: a paid claim shows the reward popup and no
            // notice, a refused one the notice and no popup.
            EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
        }
        else
        {
            ASSERT_TRUE(StepUntilTrue([&] { return Screens().Shown(kNotice); }));
            EXPECT_EQ(Screens().Text(kNotice), "The reward could not be claimed.");
            EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>())
                << "no gold popup for nothing paid";
        }
        // Drawn again from the account. The answer has put the mission at -1, while a refusal
        // leaves it at 1, so the claim button is back and must be usable.
        Window().SetPage(TaskPageType::Mission);
        EXPECT_EQ(Screens().Shown(Slot(2, "Rewarded")), c.answered);
        EXPECT_EQ(Screens().Shown(Slot(2, "Claim")), !c.answered);
        if (!c.answered)
        {
            EXPECT_TRUE(Interactable(Slot(2, "Claim"))) << "the claim may be tried again";
        }
        Window().OnClickClose();
        // The next round opens the window anew, so this one must be gone first.
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Lobby::TasksUI>(); }));
        Step(2);
    }
}

TEST_F(MissionPageScreen, TheCountdownsShowTheTimeLeftWithTheMinutesRoundedUp)
{
    EnterOnMissions();
    // Only mission 1 gets a task; the other four are emptied, and the countdown has to work with
    // that.
    SetMissions({{"daily_mission_01", 0}});
    Engine::DailyMission first = Account().GetDailyMission(1);
    // The ten seconds over the minute make the rounding visible: 3 h 20 min 10 s reads 21M and 48
    // h 5 min 10 s reads 2D 0H 6M. They are also the margin for the time the case itself takes,
    // since it runs on the real clock.
    first.Expiration = In(3h + 20min + 10s);
    // The variable is a copy, so the new end counts only once it is written back.
    Account().SetDailyMission(1, first);
    Account().WeeklyMissionExpiration = In(48h + 5min + 10s);
    const std::size_t syncs = Syncs();
    Window().SetPage(TaskPageType::Mission);
    Step();
    EXPECT_EQ(Screens().Text(MissionPage("Daily/ResetTime")), "0D 3H 21M");
    EXPECT_EQ(Screens().Text(MissionPage("Weekly/ResetTime")), "2D 0H 6M");
    // A second of frames lets the countdowns tick on; with both ends still ahead, no list may ask
    // for a sync.
    StepSeconds(1.0f);
    EXPECT_EQ(Syncs(), syncs) << "no reset has come";
}

TEST_F(MissionPageScreen, AtTheResetEachListSyncsOnceAndWaitsLongerAfterEachSyncThatBringsNoNewReset)
{
    // Every sync brings an account whose day and week ended long ago, or answers after its deadline.
    frontend::SyncResponse stale;
    *stale.mutable_userstate() = UserStateSamples::Accepted();
    for (commons::DailyMission& mission : *stale.mutable_userstate()->mutable_dailymissions())
    {
        // A time long past for any clock the case uses, so the account is still without a reset to
        // come after the sync.
        mission.mutable_expiration()->set_seconds(1'000'000'000);
    }
    stale.mutable_userstate()->mutable_weeklymissionexpiration()->set_seconds(1'000'000'000);
    struct Outcome
    {
        const char* label;
        // The first two syncs' answer (they stay in flight a while), then every later one's.
        CallScript first, later;
        // With 300 ms against an answer that takes 2 s, the call ends as failed; with 30 s the
        // stale answer arrives. Either way no new reset is learned and the waits must be the same.
        std::chrono::milliseconds deadline;
    };
    const std::vector<Outcome> outcomes{
        {"an answer with no reset to come", CallScript().Delay(500ms).Answer(stale),
         CallScript().Answer(stale), std::chrono::seconds(30)},
        {"a sync whose deadline passes", CallScript().Delay(2s).Answer(stale),
         CallScript().Delay(2s).Answer(stale), 300ms},
    };
    for (const Outcome& outcome : outcomes)
    {
        SCOPED_TRACE(outcome.label);
        EnterOnMissions();
        DailyMissionListUI& daily = *Page().DailyList();
        WeeklyMissionListUI& weekly = *Page().WeeklyList();
        // A virtual UTC clock for both lists.
        // The lists keep their clocks after this case's loop (and its fixture) have gone: the clocks own the
        // time.
        const auto clock =
            std::make_shared<std::chrono::system_clock::time_point>(std::chrono::system_clock::now());
        // An alias of the shared clock, so that += moves the time for both lists at once. It moves
        // only when told to: real time spent waiting for calls does not count towards the lists'
        // waits.
        std::chrono::system_clock::time_point& now = *clock;
        daily.SetUtcClock([clock] { return *clock; });
        weekly.SetUtcClock([clock] { return *clock; });
        // The two lists each send a first sync, and each takes one of the two queued scripts; the
        // syncs after those fall back to the default.
        server.SetDefault(kSyncCall, outcome.later);
        server.Enqueue(kSyncCall, outcome.first);
        server.Enqueue(kSyncCall, outcome.first);
        // Set after EnterOnMissions, so that the lobby's own calls do not run under the short
        // deadline.
        client->SetCallDeadline(outcome.deadline);
        const std::size_t before = Syncs();
        Engine::DailyMission first = Account().GetDailyMission(1);
        // One second behind the virtual clock, so both resets are due as soon as the page is
        // drawn.
        first.Expiration = std::chrono::time_point_cast<Engine::DateTimeTicks>(now - 1s);
        Account().SetDailyMission(1, first);
        Account().WeeklyMissionExpiration = std::chrono::time_point_cast<Engine::DateTimeTicks>(now - 1s);
        Window().SetPage(TaskPageType::Mission);
        Step(2);
        // Past the end the texts stand at zero rather than going negative, and the two have
        // different forms: minutes and seconds for the day, hours as well for the week.
        EXPECT_EQ(Screens().Text(MissionPage("Daily/ResetTime")), "00:00");
        EXPECT_EQ(Screens().Text(MissionPage("Weekly/ResetTime")), "00:00:00");
        ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == before + 2; })) << "one sync for each list";
        ASSERT_TRUE(StepUntilTrue([&] { return !daily.Resyncing() && !weekly.Resyncing(); }));
        // A further second of frames with the virtual clock at rest: the resets are still overdue,
        // and only the wait after the fruitless sync keeps the lists from asking again.
        StepSeconds(1.0f);
        EXPECT_EQ(Syncs(), before + 2) << "no second sync while the first is answered";
        EXPECT_EQ(Screens().Text(MissionPage("Daily/ResetTime")), "00:00");

        // Each further sync that brings no reset to come waits twice as long: 30 s, then 60 s.
        struct Wait
        {
            std::chrono::seconds advance;
            // Total since the page was set, counting both lists, so it grows by two whenever they
            // come due.
            std::size_t syncs;
        };
        // At 29 s the 30 s wait still holds and the count stays 2; at 31 s both lists sync, making
        // 4. The wait is now 60 s: 31 s later it still holds, and at 61 s both sync again, making
        // 6.
        for (const Wait w : {Wait{29s, 2}, Wait{2s, 4}, Wait{31s, 4}, Wait{30s, 6}})
        {
            now += w.advance;
            Step(2);
            ASSERT_TRUE(StepUntilTrue([&] { return !daily.Resyncing() && !weekly.Resyncing(); }));
            EXPECT_EQ(Syncs(), before + w.syncs) << "after " << w.advance.count() << " s more";
        }
        // Three syncs without a new reset have taken the wait from 30 s to 60 s to 120 s.
        EXPECT_EQ(daily.Backoff().Wait(), std::chrono::duration_cast<Engine::DateTimeTicks>(120s));
        // Put back before the next round, whose lobby needs the usual time for its calls.
        client->SetCallDeadline(std::chrono::seconds(30));
        // The next case's lobby is synced as the fixture's is.
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
    }
}

TEST_F(MissionPageScreen, TheWeeklyMilestonesFollowThePoints)
{
    EnterOnMissions();
    // After the lobby's load, which reads the shipped tables.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"weekly_mission_milestones", "10,20,30"}});
    // Exactly the second threshold of 10, 20 and 30, to show that reaching a threshold is enough.
    Account().WeeklyMissionPoint = 20;
    Account().SetTaskClaimable("weekly_mission_01", -1);
    Window().SetPage(TaskPageType::Mission);

    EXPECT_EQ(Screens().Text(MissionPage("Weekly/Count")), "20/30");
    // The bar and the count both measure against the last threshold, so 20 points fill 20/30, two
    // thirds.
    EXPECT_NEAR(Screens().Fill(MissionPage("Weekly/Bar/Fill")), 2.0f / 3.0f, 1e-4f);
    struct Case
    {
        int milestone;
        bool locked, rewarded, claimable;
    };
    // At 20 points milestone 1 is reached and claimed, milestone 2 is reached and open, and
    // milestone 3 stays locked until 30. Only the open one has a button that can be pressed.
    for (const Case c :
         {Case{1, false, true, false}, Case{2, false, false, true}, Case{3, true, false, false}})
    {
        SCOPED_TRACE(c.milestone);
        EXPECT_EQ(Screens().Shown(Milestone(c.milestone, "Locked")), c.locked);
        EXPECT_EQ(Screens().Shown(Milestone(c.milestone, "Rewarded")), c.rewarded);
        EXPECT_EQ(Interactable(Milestone(c.milestone, "Reward")), c.claimable);
        EXPECT_EQ(Screens().Shown(Milestone(c.milestone, "ClaimableOver")), c.claimable);
    }
    EXPECT_TRUE(Screens().Shown(MissionPage("Alarm"))) << "milestone 2 waits";
}

} // namespace
} // namespace Vantrel::Testing
