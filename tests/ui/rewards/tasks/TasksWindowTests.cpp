// The tasks window in the lobby: opened under the transition on its page, the attendance page's countdown
// and red dot, the tabs the configuration closes, the close button, and the scene-load check that opens the
// window by itself for a new attendance day. The account lives in the account manager; the one Sync the
// countdown makes goes over gRPC to the scripted server on 127.0.0.1.

#include "tests/support/ui/GameConfigOverride.h"
#include "tests/ui/rewards/tasks/TasksPageFixture.h"

#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "ui/AnnouncementUI.h"
#include "ui/rewards/ITasksUI.h"
#include "ui/rewards/IWelcomeAttendanceUI.h"
#include "ui/rewards/MissionUI.h"
#include "ui/rewards/TasksUI.h"
#include "ui/rewards/WelcomeAttendanceUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::TaskPageType;
using UI::Lobby::TasksUI;
using UI::Lobby::WelcomeAttendanceUI;

class TasksWindowScreen : public TasksPageFixture
{
};

TEST_F(TasksWindowScreen, OpenShowsThePageUnderTheTransitionAndShowsTheFrameAgain)
{
    EnterLobby();
    ASSERT_EQ(UI::Rewards::ITasksUI::Instance(), &Window());
    EXPECT_EQ(UI::Rewards::IWelcomeAttendanceUI::Instance(),
              dynamic_cast<WelcomeAttendanceUI*>(Window().Page(TaskPageType::Attendance)))
        << "the hub's red dot has the page before the window first opens";
    TasksFrameRecorder frame;

    OpenWindow(TaskPageType::Attendance);
    EXPECT_EQ(frame.shows, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Screens().Shown(AttendancePage("")));
    // Only the attendance tab is offered; the other pages are reached through Open.
    EXPECT_TRUE(Screens().Shown(InWindow("RightBG/toggleGroup_Options/Tab_Attendance")));
    EXPECT_FALSE(Screens().Shown(InWindow("RightBG/toggleGroup_Options/Tab_Mission")));
    EXPECT_FALSE(Screens().Shown(InWindow("RightBG/toggleGroup_Options/Tab_Ads")));
    // The day slots' parent sits where the tutorial looks for it.
    EXPECT_NE(Screens().TryFind(AttendancePage("scroll/panel")), nullptr);
    EXPECT_EQ(Window().CurrentPage(), TaskPageType::Attendance);

    // A second Open while the window is on top changes the page only.
    const std::size_t syncs = Syncs();
    TasksUI::Open(TaskPageType::Mission);
    EXPECT_TRUE(StepUntilTrue([&] { return !Screens().Shown(AttendancePage("")); }));
    EXPECT_EQ(Window().CurrentPage(), TaskPageType::Attendance) << "the toggles are left as they are";
    // The fresh account's day and week have no reset to come: the page's lists resync, and the case ends
    // with their answers in.
    auto* missions = dynamic_cast<UI::Lobby::MissionUI*>(Window().Page(TaskPageType::Mission));
    ASSERT_NE(missions, nullptr);
    Step(3);
    EXPECT_TRUE(StepUntilTrue(
        [&] { return !missions->DailyList()->Resyncing() && !missions->WeeklyList()->Resyncing(); }));
    EXPECT_GE(Syncs(), syncs);
}

TEST_F(TasksWindowScreen, TheHubsTasksButtonOpensTheAttendancePage)
{
    EnterLobby();
    Screens().Click("Bottom/LobbyUI/LeftTabs/Tasks");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<TasksUI>(); }));
    Step(3);
    EXPECT_TRUE(Screens().Shown(AttendancePage("")));
}

TEST_F(TasksWindowScreen, TheCloseButtonClosesOnceHowOftenItIsPressed)
{
    EnterLobby();
    OpenWindow(TaskPageType::Attendance);
    TasksFrameRecorder frame;
    const std::string close = InWindow("RightBG/CloseButton");
    Screens().Click(close);
    Screens().Click(close);
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<TasksUI>(); }));
    Step(3);
    EXPECT_EQ(std::count(frame.shows.begin(), frame.shows.end(), true), 1) << "one close ran";

    // The button works again for the next opening.
    OpenWindow(TaskPageType::Attendance);
    Screens().Click(close);
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<TasksUI>(); }));
}

TEST_F(TasksWindowScreen, TheAttendanceCountdownShowsTheTimeLeftOfTheDay)
{
    using namespace std::chrono;
    struct Case
    {
        seconds left;
        const char* text;
    };
    const std::vector<Case> cases{
        {hours(2) + seconds(30), "Ends in 2H 0M"},
        {hours(27) + minutes(20) + seconds(10), "Ends in 1D 3H 20M"},
        {minutes(42) + seconds(30), "Ends in 42M"},
    };
    EnterLobby();
    OpenWindow(TaskPageType::Attendance);
    const std::size_t syncsBefore = Syncs();
    for (const Case& c : cases)
    {
        Account().WelcomeAttendanceExpiration =
            time_point_cast<Engine::DateTimeTicks>(system_clock::now() + c.left);
        Window().Refresh();
        EXPECT_EQ(Screens().Text(AttendancePage("RemainingTime")), c.text);
        StepSeconds(1.5f);
        EXPECT_EQ(Screens().Text(AttendancePage("RemainingTime")), c.text) << "a second later";
    }
    EXPECT_EQ(Syncs(), syncsBefore);
}

TEST_F(TasksWindowScreen, AnAttendanceDayAlreadyOverSyncsOnceAndLeavesTheTextEmpty)
{
    EnterLobby();
    Account().WelcomeAttendanceExpiration = std::chrono::time_point_cast<Engine::DateTimeTicks>(
        std::chrono::system_clock::now() - std::chrono::minutes(1));
    const std::size_t before = Syncs();
    OpenWindow(TaskPageType::Attendance);
    ASSERT_TRUE(StepUntilTrue([&] { return Syncs() == before + 1; }));
    StepSeconds(3.0f);
    EXPECT_EQ(Syncs(), before + 1) << "the countdown ended with its one Sync";
    EXPECT_EQ(Screens().Text(AttendancePage("RemainingTime")), "");
}

TEST_F(TasksWindowScreen, TheRedDotsFollowTheClaimableAttendanceDays)
{
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, int>> tasks;
        bool dot;
    };
    const std::vector<Case> cases{
        {"nothing claimable", {}, false},
        {"a claimable day", {{"dot_day_2", 1}}, true},
        {"a claimed day", {{"dot_day_1", -1}}, false},
        {"only a mission and a level reward", {{"daily_mission_x", 1}, {"account_level_3", 1}}, false},
    };
    EnterLobby();
    LoadAttendanceDays({"dot_day_1", "dot_day_2"});
    OpenWindow(TaskPageType::Attendance);
    for (const Case& c : cases)
    {
        Engine::UserData& account = Account();
        for (const char* id : {"dot_day_1", "dot_day_2", "daily_mission_x", "account_level_3"})
        {
            account.SetTaskClaimable(id, 0);
        }
        for (const auto& [id, level] : c.tasks)
        {
            account.SetTaskClaimable(id, level);
        }
        Core::UIManager::Instance().RefreshUI<TasksUI>();
        EXPECT_EQ(Screens().Shown(AttendancePage("Alarm")), c.dot) << c.label;
        ASSERT_NE(UI::Rewards::IWelcomeAttendanceUI::Instance(), nullptr);
        EXPECT_EQ(UI::Rewards::IWelcomeAttendanceUI::Instance()->HasClaimableReward(), c.dot) << c.label;
    }
}

TEST_F(TasksWindowScreen, AClosedAttendanceContentHidesItsTab)
{
    EnterLobby();
    // The lobby entered again creates its window with the configuration.
    GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"outgame_closed_contents", "Attendance,Shop"}});
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    OpenWindow(TaskPageType::Attendance);
    EXPECT_FALSE(Screens().Shown(InWindow("RightBG/toggleGroup_Options/Tab_Attendance")));
    // Hiding a tab leaves its page alone.
    EXPECT_TRUE(Screens().Shown(AttendancePage("")));
}

TEST_F(TasksWindowScreen, TheSceneLoadCheckOpensTheWindowOncePerClaimableDay)
{
    EnterLobby();
    Account().SetNickname("Runner");
    // Ids of this test alone: the check remembers the days it opened the window for as long as the process.
    LoadAttendanceDays({"check_day_1", "check_day_2"});
    Account().SetTaskClaimable("check_day_1", -1);
    Account().SetTaskClaimable("check_day_2", 1);

    WelcomeAttendanceUI::RegisterAttendanceCheck();
    WelcomeAttendanceUI::RegisterAttendanceCheck();
    Core::SceneLoadingHandler::OnEverySceneLoaded().Invoke();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<TasksUI>(); }));
    const auto& notified = WelcomeAttendanceUI::NotifiedTaskIdList();
    EXPECT_EQ(std::count(notified.begin(), notified.end(), "check_day_2"), 1);
    EXPECT_EQ(std::count(notified.begin(), notified.end(), "check_day_1"), 0);

    // The check removed itself: a second scene load runs nothing.
    Window().OnClickClose();
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<TasksUI>(); }));
    Core::SceneLoadingHandler::OnEverySceneLoaded().Invoke();
    Step(3);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TasksUI>());

    // Run again, the day already notified opens nothing.
    WelcomeAttendanceUI::CheckAttendance();
    Step(3);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TasksUI>());
}

TEST_F(TasksWindowScreen, TheSceneLoadCheckOpensNothingOnAFirstLaunchOrOverAnotherScreen)
{
    EnterLobby();
    LoadAttendanceDays({"quiet_day_1"});
    Account().SetTaskClaimable("quiet_day_1", 1);

    // No nickname yet.
    Account().SetNickname("");
    WelcomeAttendanceUI::CheckAttendance();
    Step(3);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TasksUI>());

    // A second screen is open.
    Account().SetNickname("Runner");
    Platform::Task<void> notice = UI::AnnouncementUI::Open("hello");
    notice.Forget();
    Step();
    ASSERT_FALSE(ScreenManager().EmptyUIList());
    WelcomeAttendanceUI::CheckAttendance();
    Step(3);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TasksUI>());
    const auto& notified = WelcomeAttendanceUI::NotifiedTaskIdList();
    EXPECT_EQ(std::count(notified.begin(), notified.end(), "quiet_day_1"), 0);
}

} // namespace
} // namespace Vantrel::Testing
