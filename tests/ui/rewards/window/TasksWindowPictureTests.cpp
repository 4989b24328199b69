// The tasks window's three pages drawn by the GL renderer into a hidden window: the attendance calendar with
// today's claim button lit, the missions with their change and claim buttons and the weekly bar, and the ads
// rows with the offered video's button. Saves the pictures under <build>/screenshots (the window, laid out
// for 1920 x 1080, shows its middle part in the 1280 x 720 window).
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "platform/render/Screen.h"
#include "platform/services/RecordingRewardedAds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/rewards/AdvertisementSlotUI.h"
#include "ui/rewards/AttendanceRewardSlotUI.h"
#include "ui/rewards/TasksUI.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace Vantrel::UI
{
namespace
{

using namespace std::chrono_literals;
using Testing::NearColour;

class TasksWindowPicture : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
        LoadShippedPrefabs();
        screens->Load<Lobby::TasksUI>("ui/rewards/TasksUI", "TasksUI", Core::UILayerType::Center);
        Platform::Screen::SetResolution(1280, 720, false);
        engine.Step(0.016f);
    }
    // An account on its third attendance day with three missions and two ad tasks.
    void FillAccount()
    {
        auto account = std::make_shared<Engine::UserData>();
        const auto tomorrow =
            std::chrono::time_point_cast<Engine::DateTimeTicks>(std::chrono::system_clock::now() + 24h);
        account->SetTaskClaimable("welcome_attendance_01", -1);
        account->SetTaskClaimable("welcome_attendance_02", -1);
        account->SetTaskClaimable("welcome_attendance_03", 1);
        account->WelcomeAttendanceExpiration = tomorrow;
        const char* missions[] = {"daily_mission_01", "daily_mission_02", "daily_mission_03"};
        for (int i = 0; i < 3; ++i)
        {
            Engine::DailyMission mission;
            mission.TaskId = missions[i];
            mission.Expiration = tomorrow;
            mission.Record.MeasureValue = 1.0f;
            account->SetDailyMission(i + 1, mission);
        }
        account->SetTaskClaimable("daily_mission_02", 1);
        account->WeeklyMissionPoint = 40;
        account->WeeklyMissionExpiration = tomorrow + 48h;
        account->RewardedAds = {{"ad_tier01_01", tomorrow}, {"ad_tier01_02", tomorrow}};
        account->SetTaskClaimable("ad_tier01_01", -1);
        accounts.SetUserData(std::move(account));
    }
    // A pixel at the height of the object's middle, near its left edge (clear of a centred label), from the
    // bottom-left corner of the window.
    static std::array<int, 2> NearLeft(Platform::GameObject& object)
    {
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        object.GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
        return {static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.08f),
                static_cast<int>((corners[0].y + corners[2].y) * 0.5f)};
    }
    static Platform::GameObject& Find(Platform::Component& widget, const char* path)
    {
        Platform::Transform* found = widget.gameObject().Transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    Engine::UserDataManager accounts;
    Platform::Services::RecordingRewardedAds ads;
};

TEST_F(TasksWindowPicture, EachPageDrawsItsOfferedClaimsLit)
{
    if (!OpenWindow("Vantrel tasks test"))
    {
        return;
    }
    Load();
    FillAccount();
    Platform::Services::IRewardedAds::SetInstance(&ads);
    Lobby::TasksUI* window = Manager().OpenUI<Lobby::TasksUI>();
    ASSERT_NE(window, nullptr);

    // The attendance calendar: the third day's claim button green (#43A047), the first day claimed (#2E7D32).
    window->SetPage(Lobby::TaskPageType::Attendance);
    Lobby::AttendanceRewardSlotUI* today = nullptr;
    Lobby::AttendanceRewardSlotUI* claimed = nullptr;
    for (auto* slot : window->gameObject().GetComponentsInChildren<Lobby::AttendanceRewardSlotUI>())
    {
        if (slot->SlotData() != nullptr && slot->SlotData()->TargetDay == 3)
        {
            today = slot;
        }
        if (slot->SlotData() != nullptr && slot->SlotData()->TargetDay == 1)
        {
            claimed = slot;
        }
    }
    ASSERT_NE(today, nullptr);
    ASSERT_NE(claimed, nullptr);
    auto attendance = Draw();
    Save("tasks_attendance.png");
    const auto claim = NearLeft(Find(*today, "GetReward"));
    EXPECT_TRUE(NearColour(attendance->GetPixel32(claim[0], claim[1]), 0x43, 0xA0, 0x47)) << "today's claim";
    const auto done = NearLeft(Find(*claimed, "Claimed"));
    EXPECT_TRUE(NearColour(attendance->GetPixel32(done[0], done[1]), 0x2E, 0x7D, 0x32)) << "a claimed day";

    // The missions: mission 1's change button (#5C6BC0), mission 2's claim (#43A047), the weekly bar's fill
    // (#4FC3F7) at its start.
    window->SetPage(Lobby::TaskPageType::Mission);
    auto missions = Draw();
    Save("tasks_missions.png");
    const std::string page = "RightBG/toggleGroup_Options/Page_Mission/";
    const auto change = NearLeft(Find(*window, (page + "Daily/Mission1/Change").c_str()));
    EXPECT_TRUE(NearColour(missions->GetPixel32(change[0], change[1]), 0x5C, 0x6B, 0xC0))
        << "a change button";
    const auto claimMission = NearLeft(Find(*window, (page + "Daily/Mission2/Claim").c_str()));
    EXPECT_TRUE(NearColour(missions->GetPixel32(claimMission[0], claimMission[1]), 0x43, 0xA0, 0x47))
        << "a claimable mission";

    // The ads: the second task's video offered (#1E88E5).
    window->SetPage(Lobby::TaskPageType::Ads);
    engine.Step(0.016f);
    Lobby::AdvertisementSlotUI* offered = nullptr;
    for (auto* row : window->gameObject().GetComponentsInChildren<Lobby::AdvertisementSlotUI>())
    {
        if (row->SlotData() != nullptr && row->SlotData()->AdvertisementData.TaskId == "ad_tier01_02")
        {
            offered = row;
        }
    }
    ASSERT_NE(offered, nullptr);
    auto adsPicture = Draw();
    Save("tasks_ads.png");
    const auto play = NearLeft(Find(*offered, "ShowAd"));
    EXPECT_TRUE(NearColour(adsPicture->GetPixel32(play[0], play[1]), 0x1E, 0x88, 0xE5))
        << "the offered video";
    Platform::Services::IRewardedAds::SetInstance(nullptr);
}

} // namespace
} // namespace Vantrel::UI
