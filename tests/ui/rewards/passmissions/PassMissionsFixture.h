#pragma once

// The lobby with the battle-pass window open on its missions page, for the cases of the page, its rows and
// its two indicators: the account as the manager holds it, a virtual UTC clock for every countdown of the
// page, the rows found by mission number (the list scrolled to them), taps through the event system, and
// the backend's ClaimRewards, RerollMission and Sync calls over gRPC to the scripted server on 127.0.0.1.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "definition/mission.pb.h"
#include "definition/reward.pb.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/rewards/BattlePassMissionPageUI.h"
#include "ui/rewards/BattlePassMissionSlotUI.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassUI.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

class PassMissionsFixture : public LobbyScreenFixture
{
protected:
    using Clock = std::chrono::system_clock;
    using BattlePassMissionPageUI = UI::Lobby::BattlePass::BattlePassMissionPageUI;
    using BattlePassMissionSlotUI = UI::Lobby::BattlePass::BattlePassMissionSlotUI;
    using BattlePassUI = UI::Lobby::BattlePass::BattlePassUI;

    static constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";
    static constexpr const char* kRerollCall = "/frontend.Mission/RerollMission";
    static constexpr const char* kDialogMessage = "Top/CommonDialogUI/Panel/Message";
    static constexpr const char* kDialogConfirm = "Top/CommonDialogUI/Panel/ConfirmButton";
    static constexpr const char* kNotice = "Top/AnnouncementUI/Panel/Message";

    // The lobby, once the hub's own account sync has ended, with an account whose day, week and stock refill
    // lie ahead of the virtual clock: five daily missions of the shipped table and five pass missions, tier
    // VIP.
    void SetUp() override
    {
        EnterLobby();
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        ASSERT_NO_FATAL_FAILURE(SyncAccount());
        UI::Lobby::BattlePass::BattlePassPageUI::NotifiedTaskIdSet().clear();
        ResetAccount();
    }
    // The case's account (a backend answer replaces it with the answer's).
    void ResetAccount()
    {
        using namespace std::chrono_literals;
        Account().WelcomeAttendanceExpiration = At(10h);
        Account().WeeklyMissionExpiration = At(72h);
        Account().BattlePass.Type = Engine::BattlePassType::VIP;
        Account().BattlePass.PointsInStock = 2;
        Account().BattlePass.StockRefillTime = At(40min);
        Account().MissionRerollCost = 50;
        Account().CurrentMissionRerollCount = 1;
        Account().SetGold(1000);
        for (int slot = 1; slot <= 5; ++slot)
        {
            Account().SetDailyMission(slot, Mission("daily_mission_0" + std::to_string(slot), 0));
            Account().SetPassMission(slot, Mission("daily_mission_0" + std::to_string(slot + 5), 0));
        }
        for (const std::string& taskId : Account().AllClaimableTaskIds())
        {
            Account().SetTaskClaimable(taskId, 0);
        }
    }

    // A time on the virtual clock.
    Engine::DateTime At(Clock::duration fromNow) const
    {
        return std::chrono::time_point_cast<Engine::DateTimeTicks>(now + fromNow);
    }
    static Engine::DailyMission Mission(const std::string& taskId, float progress)
    {
        Engine::DailyMission mission;
        mission.TaskId = taskId;
        mission.Record.MeasureValue = progress;
        return mission;
    }
    // The account as the manager holds it, changed in place (the page reads it at its next refresh).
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
    BattlePassMissionPageUI& Page()
    {
        auto* page = dynamic_cast<BattlePassMissionPageUI*>(
            Window().Page(UI::Lobby::BattlePass::BattlePassPage::Mission));
        EXPECT_NE(page, nullptr) << "the window has no missions page";
        return *page;
    }
    std::string InPage(const std::string& path)
    {
        return "Center/" + Window().gameObject().Name() + "/Panel/MissionPage/" + path;
    }
    // The window opened on the missions page, its countdowns on the virtual clock and drawn from the account.
    void OpenPage()
    {
        BattlePassUI::Open(UI::Lobby::BattlePass::BattlePassPage::Mission);
        ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<BattlePassUI>(); }));
        ASSERT_TRUE(StepUntilTrue([&] { return Page().Scroll()->IsScrollListReady(); }));
        Page().SetUtcClock([this] { return now; });
        Redraw();
    }
    void Redraw()
    {
        ScreenManager().RefreshUI<BattlePassUI>();
        Step();
    }

    // The row bound to the mission number, the list scrolled to the end where it lies (missions 1 to 4 are
    // whole in view at the top, 7 to 10 at the bottom).
    BattlePassMissionSlotUI& Row(int number)
    {
        Page().Scroll()->ScrollRect()->SetVerticalNormalizedPosition(number > 5 ? 0.0f : 1.0f);
        Step();
        for (Core::UI::ISlotUI* slot : Page().Scroll()->SlotComponents())
        {
            auto* row = dynamic_cast<BattlePassMissionSlotUI*>(slot);
            if (row != nullptr && row->gameObject().ActiveInHierarchy() && row->SlotData() &&
                row->SlotData()->MissionNumber == number)
            {
                return *row;
            }
        }
        throw std::runtime_error("no row shows mission " + std::to_string(number));
    }
    static Platform::GameObject& Part(Platform::Component& widget, const char* path)
    {
        Platform::Transform* part = widget.gameObject().Transform().Find(path);
        if (part == nullptr)
        {
            throw std::runtime_error(std::string("no part ") + path);
        }
        return part->gameObject();
    }
    static bool Shown(Platform::Component& widget, const char* path)
    {
        return Part(widget, path).ActiveInHierarchy();
    }
    static std::string TextOf(Platform::Component& widget, const char* path)
    {
        return Part(widget, path).GetComponent<Platform::Text>()->GetText();
    }
    // A player's tap on the part: a press at its centre and the release a frame later.
    void Tap(Platform::Component& widget, const char* path)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        dynamic_cast<Platform::RectTransform&>(Part(widget, path).Transform()).GetWorldCorners(corners);
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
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
    // An account state whose day, week and refill lie far ahead, with the given claim states.
    static commons::UserState StateWith(const std::vector<std::pair<std::string, int>>& tasks)
    {
        commons::UserState state = UserStateSamples::Accepted();
        for (const auto& [taskId, level] : tasks)
        {
            (*state.mutable_claimabletasks())[taskId] = level;
        }
        return state;
    }

    Clock::time_point now = Clock::now();
};

} // namespace Vantrel::Testing
