#pragma once

// The lobby with its tasks window, for the cases of the window and its pages: paths into the window and its
// pages, the window opened on a page, the account as the manager holds it, and the attendance table replaced
// by days of the case's own. Backend calls go over gRPC to the scripted server on 127.0.0.1.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "definition/reward.pb.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/rewards/TasksUI.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

// The top frame's place: records every show and hide.
class TasksFrameRecorder final : public UI::ITopFrameUI
{
public:
    TasksFrameRecorder() { SetInstance(this); }
    ~TasksFrameRecorder() override { SetInstance(nullptr); }
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

// A day of an attendance table made for a case.
struct AttendanceDay
{
    std::string TaskId;
    std::int32_t Point = 0;
    std::vector<std::string> RewardIds;
};

class TasksPageFixture : public LobbyScreenFixture
{
protected:
    static constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";

    // The lobby, once the hub's daily puzzle check of the load has synced the account: the cases change the
    // account and count syncs from there.
    void EnterLobby()
    {
        LobbyScreenFixture::EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
    }
    // The account as the manager holds it, changed in place (the screens read it on their next rebuild).
    Engine::UserData& Account()
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        EXPECT_NE(accounts, nullptr);
        return *accounts->HeldUserData();
    }
    UI::Lobby::TasksUI& Window()
    {
        UI::Lobby::TasksUI* window = ScreenManager().GetUI<UI::Lobby::TasksUI>();
        EXPECT_NE(window, nullptr) << "the lobby has no tasks window";
        return *window;
    }
    // A path under the window's object in the Center layer.
    std::string InWindow(const std::string& path)
    {
        return "Center/" + Window().gameObject().Name() + "/" + path;
    }
    std::string AttendancePage(const std::string& path)
    {
        return InWindow("RightBG/toggleGroup_Options/Page_WelcomeAttendance/" + path);
    }
    std::string MissionPage(const std::string& path)
    {
        return InWindow("RightBG/toggleGroup_Options/Page_Mission/" + path);
    }
    std::string AdsPage(const std::string& path)
    {
        return InWindow("RightBG/toggleGroup_Options/Page_Ads/" + path);
    }
    void OpenWindow(UI::Lobby::TaskPageType page)
    {
        UI::Lobby::TasksUI::Open(page);
        ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::Lobby::TasksUI>(); }));
        Step(3);
    }
    // The attendance table replaced by the days.
    static void LoadAttendanceTable(const std::vector<AttendanceDay>& days)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        tables->WelcomeAttendanceData.Clear();
        int key = 1;
        for (const AttendanceDay& entry : days)
        {
            auto day = std::make_shared<Engine::Data::WelcomeAttendanceData>();
            day->TaskId = entry.TaskId;
            day->Point = entry.Point;
            day->RewardIds = entry.RewardIds;
            tables->WelcomeAttendanceData.Set(key++, day);
        }
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }
    // Days of the given task ids, each worth the shipped 500 gold.
    static void LoadAttendanceDays(const std::vector<std::string>& taskIds)
    {
        std::vector<AttendanceDay> days;
        for (const std::string& taskId : taskIds)
        {
            days.push_back({taskId, static_cast<std::int32_t>(days.size()), {"rw_gold_500"}});
        }
        LoadAttendanceTable(days);
    }
    std::size_t Syncs() const { return server.Calls(kSyncCall).size(); }
    // The task ids of every ClaimRewards request so far, in order.
    std::vector<std::vector<std::string>> AskedClaims()
    {
        std::vector<std::vector<std::string>> asked;
        for (const auto& call : server.Calls(kClaimCall))
        {
            const auto request = call.Request<frontend::ClaimRewardsRequest>();
            asked.emplace_back(request.taskids().begin(), request.taskids().end());
        }
        return asked;
    }

    // A part of a widget, by its path under the widget.
    static Platform::GameObject& Part(Platform::Component& widget, const char* path)
    {
        Platform::Transform* part = widget.gameObject().Transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->gameObject();
    }
    // A player's tap on the widget: a press at its centre and the release a frame later.
    void Tap(Platform::GameObject& widget)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        dynamic_cast<Platform::RectTransform&>(widget.Transform()).GetWorldCorners(corners);
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
};

} // namespace Vantrel::Testing
