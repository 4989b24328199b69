// The battle-pass window drawn by the GL renderer into a hidden window, on the content set's first season:
// its track with the season's showcased skin standing beside it. Saves the picture under <build>/screenshots
// (the window, laid out for 1920 x 1080, shows its middle part in the 1280 x 720 window).
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/rewards/BattlePassAdvertiseReward.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassTrackPageUI.h"
#include "ui/rewards/BattlePassUI.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>

namespace Vantrel::UI
{
namespace
{

using namespace std::chrono_literals;
using Lobby::BattlePass::BattlePassUI;

class BattlePassWindowPicture : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
        LoadShippedPrefabs();
        screens->Load<BattlePassUI>("ui/rewards/BattlePassUI", "BattlePassUI", Core::UILayerType::Center);
        Platform::Screen::SetResolution(1280, 720, false);
        engine.Step(0.016f);
    }
    // An account halfway through the first season's VIP pass, the season ending in a month.
    void FillAccount()
    {
        auto account = std::make_shared<Engine::UserData>();
        const auto now =
            std::chrono::time_point_cast<Engine::DateTimeTicks>(std::chrono::system_clock::now());
        account->BattlePass.SeasonId = "season_01";
        account->BattlePass.Type = Engine::BattlePassType::VIP;
        account->BattlePass.Level = 12;
        account->BattlePass.PassPoints = 1150;
        account->BattlePass.SeasonEndDate = now + 30 * 24h;
        account->BattlePass.StockRefillTime = now + 1h;
        accounts.SetUserData(std::move(account));
    }

    Engine::UserDataManager accounts;
};

// Skin 302's lobby model (a capsule body in (0.346, 0.75, 0.337) under a head) stands at the bottom of the
// showcase area, left of the window's middle above the track.
TEST_F(BattlePassWindowPicture, TheTrackShowsTheSeasonsShowcasedSkinBesideIt)
{
    if (!OpenWindow("Vantrel battle pass test"))
    {
        return;
    }
    Load();
    FillAccount();
    BattlePassUI* window = Manager().OpenUI<BattlePassUI>();
    ASSERT_NE(window, nullptr);
    window->SetPage(Lobby::BattlePass::BattlePassPage::Track);
    auto* page = dynamic_cast<Lobby::BattlePass::BattlePassTrackPageUI*>(
        window->Page(Lobby::BattlePass::BattlePassPage::Track));
    ASSERT_NE(page, nullptr);
    auto* showcase =
        window->gameObject().GetComponentInChildren<Lobby::BattlePass::BattlePassAdvertiseReward>();
    ASSERT_NE(showcase, nullptr);
    for (int frame = 0; frame < 30 && showcase->PreviewModel() == nullptr; ++frame)
    {
        engine.Step(0.016f);
    }
    ASSERT_NE(showcase->PreviewModel(), nullptr) << "the showcased skin's model is placed";
    auto picture = Draw();
    Save("battle_pass_showcase.png");

    // The showcase area on the screen, and the body's colour (any shade of it) inside and outside it.
    Platform::Canvas::ForceUpdateCanvases();
    std::array<Platform::Vector3, 4> corners{};
    showcase->gameObject().GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
    const auto [inside, outside] = Testing::CountShades(*picture, 0.346f, 0.75f, 0.337f,
                                                        [&](int x, int y) {
                                                            return x >= corners[0].x && x < corners[2].x &&
                                                                   y >= corners[0].y && y < corners[2].y;
                                                        });
    EXPECT_GT(inside, 5000) << "the body shows in the showcase area";
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace Vantrel::UI
