// The battle-pass window's frame: the indicator's level and step progress from the season's rows (the last
// level's repeatable step with its overflow rewards, the no-data display), the window opened from the hub and
// by page under the transition, its close, and the alarm dots' notify-once rule against the account's
// claimable tasks.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/rewards/BattlePassInfoUI.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassProgress.h"
#include "ui/rewards/BattlePassUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::BattlePass::BattlePassInfoUI;
using UI::Lobby::BattlePass::BattlePassPage;
using UI::Lobby::BattlePass::BattlePassPageUI;
using UI::Lobby::BattlePass::BattlePassProgress;
using UI::Lobby::BattlePass::BattlePassUI;

using PassTable = Engine::Data::BattlePassSeasonRange::Table;

// One row of a made-up season. The total is the points at which the level begins and the step is
// the points needed to get through it, so 250 points at level 3 (total 200, step 100) stand at 50
// of 100.
struct PassRow
{
    const char* taskId;
    int level;
    int stepPoints;
    int totalPoints;
};

// Rows are keyed by task id, so ids must differ within a table, while several rows may share a
// level, as the normal and paid tiers do. The rows get the one season id given here.
PassTable PassRows(const std::vector<PassRow>& rows, const std::string& seasonId = "s")
{
    PassTable table;
    for (const PassRow& row : rows)
    {
        auto record = std::make_shared<Engine::Data::BattlePassData>();
        record->TaskId = row.taskId;
        record->SeasonId = seasonId;
        record->Level = row.level;
        record->RequireStepPoints = row.stepPoints;
        record->RequireTotalPoints = row.totalPoints;
        table.Add(row.taskId, record);
    }
    return table;
}

// The default season matches the default of PassRows, so a pass finds its rows unless the test
// names another season.
Engine::BattlePass Pass(int level, int points, int overflow = 0, const char* season = "s")
{
    Engine::BattlePass pass;
    pass.SeasonId = season;
    pass.Level = level;
    pass.PassPoints = points;
    pass.OverflowRewardCount = overflow;
    return pass;
}

// These tests call the progress rule on hand-made tables, with no lobby or server, so the sums can
// be followed from the rows above the cases.
TEST(BattlePassProgressRule, LevelAndStepFollowTheSeasonsRows)
{
    // Two tiers pay at level 1 and at level 3; level 5 is the season's last, repeatable step.
    const PassTable season = PassRows({{"n1", 1, 100, 0},
                                       {"v1", 1, 100, 0},
                                       {"n2", 2, 100, 100},
                                       {"n3", 3, 100, 200},
                                       {"v3", 3, 100, 200},
                                       {"n4", 4, 100, 300},
                                       {"n5", 5, 100, 3000}});
    struct Case
    {
        const char* label;
        Engine::BattlePass pass;
        int level;
        int current;
        int needed;
        float bar;
        bool hasData;
    };
    // Level 3 begins at 200, so 250 points are 50 of 100. The last level begins at 3000, and two
    // overflow rewards add two steps of 100 to its 30, giving 230 and a bar of 2.3 that is not cut
    // off at 1. Level 7 has no row and uses the last one but keeps its own number. Where no row
    // applies, the level falls back to 1 with an empty step.
    const std::vector<Case> cases{
        {"within level 3", Pass(3, 250), 3, 50, 100, 0.5f, true},
        {"at the start of level 1", Pass(1, 0), 1, 0, 100, 0.0f, true},
        {"at the last level", Pass(5, 3030), 5, 30, 100, 0.3f, true},
        {"overflow rewards are added", Pass(5, 3030, 2), 5, 230, 100, 2.3f, true},
        {"past the last level", Pass(7, 3030), 7, 30, 100, 0.3f, true},
        {"no row for the account's level", Pass(0, 10), 1, 0, 0, 0.0f, false},
        {"another season", Pass(3, 250, 0, "other"), 1, 0, 0, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The range is cut by the pass's own season, so the pass of "other" meets no rows although
        // the table is full.
        const BattlePassProgress progress =
            BattlePassProgress::Of(c.pass, Engine::Data::BattlePassSeasonRange(season, c.pass.SeasonId));
        EXPECT_EQ(progress.level, c.level);
        EXPECT_EQ(progress.currentStepPoints, c.current);
        EXPECT_EQ(progress.maxStepPoints, c.needed);
        EXPECT_FLOAT_EQ(progress.normalizedProgress, c.bar);
        EXPECT_EQ(progress.hasData, c.hasData);
    }
}

TEST(BattlePassProgressRule, AMissingNextLevelOrAStepOfNoPointsShowsTheNoDataProgress)
{
    // Level 2 is missing while level 3 exists, so level 1 is not the last level and has no
    // following row to measure against.
    const PassTable gap = PassRows({{"g1", 1, 100, 0}, {"g3", 3, 100, 200}});
    // A step of 0 points has no meaningful share, as the 50 points would be divided by 0; the rule
    // answers with no data instead.
    const PassTable empty = PassRows({{"z1", 1, 0, 0}, {"z2", 2, 0, 0}});
    for (const auto* table : {&gap, &empty})
    {
        const BattlePassProgress progress =
            BattlePassProgress::Of(Pass(1, 50), Engine::Data::BattlePassSeasonRange(*table, "s"));
        EXPECT_FALSE(progress.hasData);
        EXPECT_EQ(progress.level, 1);
        EXPECT_EQ(progress.maxStepPoints, 0);
        EXPECT_EQ(progress.normalizedProgress, 0.0f);
    }
}

// The top frame's place: records every show and hide.
class PassFrameRecorder final : public UI::ITopFrameUI
{
public:
    // Registers itself as the top frame on construction, so it must exist before the window is
    // opened and stay alive until the last show or hide to be recorded.
    PassFrameRecorder() { SetInstance(this); }
    // Clears the registration so that the pointer does not outlive the recorder.
    ~PassFrameRecorder() override { SetInstance(nullptr); }
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

// The lobby is synced first, and the pass is then written straight into the held account. The
// tests change that account in memory and redraw, so their numbers do not depend on the server's
// sample.
class BattlePassWindowScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SyncAccount();
        // The set of notified ids is shared by the whole process and would otherwise carry over
        // from an earlier test and keep a dot dark.
        BattlePassPageUI::NotifiedTaskIdSet().clear();
        // The content set's first season: 30 levels of 100 points each.
        Account().BattlePass = Pass(3, 250, 0, "season_01");
        // A stock refill to come: the missions page syncs the account when a refill time has passed.
        Account().BattlePass.StockRefillTime = std::chrono::time_point_cast<Engine::DateTimeTicks>(
            std::chrono::system_clock::now() + std::chrono::hours(24));
        // A season still running: the track page syncs the account when the season has ended.
        Account().BattlePass.SeasonEndDate = std::chrono::time_point_cast<Engine::DateTimeTicks>(
            std::chrono::system_clock::now() + std::chrono::hours(24 * 30));
    }
    // Gives the account the screens read, not a copy, so a change made through it shows at the
    // next redraw.
    Engine::UserData& Account()
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        EXPECT_NE(accounts, nullptr);
        return *accounts->HeldUserData();
    }
    BattlePassUI& Window()
    {
        BattlePassUI* window = ScreenManager().GetUI<BattlePassUI>();
        EXPECT_NE(window, nullptr) << "the lobby has no battle-pass window";
        return *window;
    }
    std::string InWindow(const std::string& path)
    {
        // Built from the window's own object name, so the tests name just the part below the
        // window.
        return "Center/" + Window().gameObject().Name() + "/" + path;
    }
    bool IsOpen() { return ScreenManager().IsOpenedUI<BattlePassUI>(); }
};

TEST_F(BattlePassWindowScreen, OpenOnAPageShowsTheProgressUnderTheTransitionAndTheFrameAgain)
{
    // Created before the window opens so that the first hide is recorded as well.
    PassFrameRecorder frame;
    BattlePassUI::Open(BattlePassPage::Mission);
    ASSERT_TRUE(StepUntilTrue([&] { return IsOpen(); }));
    Step(3);
    // Exactly one hide followed by one show: a second hide, or a frame left hidden, would change
    // the list.
    EXPECT_EQ(frame.shows, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Window().Tab(BattlePassPage::Mission)->IsOn());
    EXPECT_FALSE(Window().Tab(BattlePassPage::Track)->IsOn());
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "3");
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Progress")), "50/100");
    EXPECT_FLOAT_EQ(Screens().Fill(InWindow("Panel/Indicator/Bar/Fill")), 0.5f);

    // A refresh of the window redraws the indicator from the account.
    Account().BattlePass.PassPoints = 275;
    ScreenManager().RefreshUI<BattlePassUI>();
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Progress")), "75/100");

    // The close button hides the frame, closes the window under the transition and shows the frame again.
    frame.shows.clear();
    Screens().Click(InWindow("Panel/CloseButton"));
    ASSERT_TRUE(StepUntilTrue([&] { return !IsOpen(); }));
    Step(2);
    EXPECT_EQ(frame.shows, (std::vector<bool>{false, true}));
}

TEST_F(BattlePassWindowScreen, TheHubsBattlePassButtonOpensTheWindow)
{
    // Goes through the hub's real button and not the static Open, so the wiring of the button is
    // tested too.
    Screens().Click("Bottom/LobbyUI/LeftTabs/BattlePass");
    ASSERT_TRUE(StepUntilTrue([&] { return IsOpen(); }));
    Step(2);
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "3");
}

TEST_F(BattlePassWindowScreen, TheHubsPassPanelShowsTheLevelAndItsDotAndATapOpensTheWindow)
{
    constexpr const char* kPanel = "Bottom/LobbyUI/BattlePassInfo";
    // The reward is made claimable before the refreshes, since the dot is decided when the panel
    // is redrawn.
    Account().SetTaskClaimable("bp_season_01_normal_02", 1);
    ScreenManager().RefreshUI<UI::LobbyUI>();
    Screens().Get<BattlePassInfoUI>(kPanel).RefreshBattlePassInfo();
    EXPECT_EQ(Screens().Text(std::string(kPanel) + "/Indicator/Level"), "3");
    EXPECT_EQ(Screens().Text(std::string(kPanel) + "/Indicator/Progress"), "50/100");
    EXPECT_TRUE(Screens().Shown(std::string(kPanel) + "/Alarm")) << "a claimable pass reward";

    // The panel itself is the tap target here, in addition to the button among the left tabs.
    Screens().Click(kPanel);
    ASSERT_TRUE(StepUntilTrue([&] { return IsOpen(); }));
}

TEST_F(BattlePassWindowScreen, ASeasonWithoutRowsShowsLevelOneAndAnEmptyStepAndLeavesTheDot)
{
    // The account says level 12 with 900 points, but without rows for its season neither number
    // can be placed, so the indicator falls back to level 1 and 0/0.
    Account().BattlePass = Pass(12, 900, 0, "season_unknown");
    BattlePassUI::Open(BattlePassPage::Track);
    ASSERT_TRUE(StepUntilTrue([&] { return IsOpen(); }));
    Step(2);
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Level")), "1");
    EXPECT_EQ(Screens().Text(InWindow("Panel/Indicator/Progress")), "0/0");
    EXPECT_FLOAT_EQ(Screens().Fill(InWindow("Panel/Indicator/Bar/Fill")), 0.0f);
}

TEST_F(BattlePassWindowScreen, TheIndicatorsDotShowsEachClaimableRewardUntilItIsNotified)
{
    BattlePassUI::Open(BattlePassPage::Track);
    ASSERT_TRUE(StepUntilTrue([&] { return IsOpen(); }));
    Step(2);
    const std::string dot = InWindow("Panel/Indicator/Alarm");
    // The dot is worked out in ShowProgress, so each reading redraws first. Reading the widget
    // alone would give the state before the last change of the account.
    auto showProgress = [&]
    {
        Window().Indicator()->ShowProgress();
        return Screens().Shown(dot);
    };
    EXPECT_FALSE(showProgress()) << "nothing of the season is claimable";

    Account().SetTaskClaimable("bp_season_01_normal_02", 2);
    Account().SetTaskClaimable("bp_season_01_vip_02", 2);
    EXPECT_TRUE(showProgress());
    std::set<std::string> announced;
    // The check collects the season's claimable ids that have not been notified into the given set
    // and reports whether it found one. It leaves the shared set alone, which the dot still
    // showing afterwards confirms.
    ASSERT_TRUE(BattlePassPageUI::TryCheckClaimableRewards(announced));
    EXPECT_EQ(announced, (std::set<std::string>{"bp_season_01_normal_02", "bp_season_01_vip_02"}));
    EXPECT_TRUE(showProgress()) << "checking marks nothing";

    // A page announced them: the dot goes out until another reward becomes claimable.
    BattlePassPageUI::NotifiedTaskIdSet().insert(announced.begin(), announced.end());
    // Both claimable ids are now in the notified set, so the dot goes out although the rewards are
    // still unclaimed.
    EXPECT_FALSE(showProgress());
    // One id outside the notified set is enough to light the dot again.
    Account().SetTaskClaimable("bp_season_01_normal_03", 3);
    EXPECT_TRUE(showProgress());
    // A claimed reward is no longer announced; another season's is never.
    Account().SetTaskClaimable("bp_season_01_normal_03", -1);
    Account().SetTaskClaimable("bp_season_02_normal_02", 2);
    EXPECT_FALSE(showProgress());
}

// The hub panel follows a different rule from the window's indicator: neither the notified set nor
// the season of the reward matters, just whether a battle-pass task is claimable.
TEST_F(BattlePassWindowScreen, TheLobbyPanelsDotShowsAnyClaimablePassRewardNotifiedOrNot)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, int>> tasks;
        bool notified;
        bool dot;
    };
    // The two cases with level 4 of the same season differ in the notified flag alone and both
    // expect the dot. The task without a battle-pass row shows that being claimable is not enough
    // by itself.
    const std::vector<Case> cases{
        {"nothing claimable", {}, false, false},
        {"a task of no battle-pass row", {{"task-9", 1}}, false, false},
        {"a reward of the season", {{"bp_season_01_normal_04", 4}}, false, true},
        {"the same reward once notified", {{"bp_season_01_normal_04", 4}}, true, true},
        {"another season's reward", {{"bp_season_02_vip_05", 5}}, false, true},
        {"a claimed reward", {{"bp_season_01_normal_04", -1}}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The cases share one account, so the claimable tasks of the previous case are closed
        // first. Otherwise the reward of the other season would still light the dot in the last
        // case.
        for (const std::string& taskId : Account().AllClaimableTaskIds())
        {
            Account().SetTaskClaimable(taskId, -1);
        }
        BattlePassPageUI::NotifiedTaskIdSet().clear();
        for (const auto& [taskId, value] : c.tasks)
        {
            Account().SetTaskClaimable(taskId, value);
            if (c.notified)
            {
                BattlePassPageUI::NotifiedTaskIdSet().insert(taskId);
            }
        }
        // The rule is asked directly and no panel is redrawn, so the result depends on the account
        // and the tables alone.
        EXPECT_EQ(BattlePassInfoUI::HasClaimableReward(), c.dot);
    }
}

} // namespace
} // namespace Vantrel::Testing
