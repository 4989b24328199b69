// The tabbed shop and the skin preview drawn by the GL renderer into a hidden window, with the content set's
// tables and texts: the tab column with the gem tab chosen over its product rows, then the preview of a free
// skin over it; the preview over the lobby hub with the runner's model standing in it, and the locker room's
// skin detail showing its model. Saves the pictures under <build>/screenshots.
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ProductData.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/LockerRoomDetailUI.h"
#include "ui/shop/LockerRoomModelUI.h"
#include "ui/shop/ShopUIOld.h"
#include "ui/shop/SkinPreviewPopupUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class ShopWindow : public Testing::ScreenWindowFixture
{
protected:
    void LoadTables()
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
    }
    // Gem packs, the second on sale, and the free skin 302.
    static void InstallProducts()
    {
        std::vector<std::pair<std::string, Engine::Data::RecordPtr<Engine::Data::ProductData>>> table;
        auto add = [&](const std::string& id, Engine::Data::ProductDisplayType display, double price,
                       Engine::Data::ProductLabel label, const std::string& reward)
        {
            auto product = std::make_shared<Engine::Data::ProductData>();
            product->ProductId = id;
            product->NameKey = "product_skin_102_name";
            product->DisplayType = display;
            product->CurrencyType = Engine::Data::CurrencyType::Gold;
            product->Price = price;
            product->OriginalPrice = price * 2;
            product->SalesPercent = label == Engine::Data::ProductLabel::Sale ? 50 : 0;
            product->Label = label;
            product->RewardIds = {reward};
            product->RecommendedOrder = -1;
            product->BuyLimitCount = 3;
            product->Expiration = std::chrono::system_clock::time_point::max();
            table.emplace_back(id, product);
        };
        add("gem_100", Engine::Data::ProductDisplayType::Gem, 2000, Engine::Data::ProductLabel::None,
            "rw_gem_10");
        add("gem_500", Engine::Data::ProductDisplayType::Gem, 8000, Engine::Data::ProductLabel::Sale,
            "rw_gem_10");
        add("skin_302", Engine::Data::ProductDisplayType::RunnerSkin, 0, Engine::Data::ProductLabel::Hot,
            "rw_skin_302");
        Engine::Data::DataManager::Instance().ReplaceProducts(table);
    }
};

TEST_F(ShopWindow, TheTabbedShopDrawsItsTabsAndRowsAndThePreviewDrawsOverIt)
{
    if (!OpenWindow("Vantrel shop test"))
    {
        return;
    }
    LoadTables();
    InstallProducts();
    LoadShippedPrefabs();
    ShopUIOld& shop = screens->Load<ShopUIOld>("ui/shop/ShopUIOld", "ShopUIOld", Core::UILayerType::Center);
    screens->Load<SkinPreviewPopupUI>("ui/shop/SkinPreviewPopupUI", "SkinPreviewPopupUI",
                                      Core::UILayerType::Top);
    engine.Step(0.016f);
    ASSERT_NE(Manager().OpenUI<ShopUIOld>(), nullptr);
    shop.OpenTab(ShopUIOld::ShopTabType::Gem);
    Draw();

    // The tab column (200 wide, from x 30) stands 120 below the top edge, its tabs 84 apart: the gem tab
    // (the fourth, its middle 292 below the column's top, y 308) is marked #4A90E2, the loot-box tab is not.
    // The page (#00000040 over #1A1A2A) from x 240 to 1240; its first row (900 x 130, #2B2B3AE0) along its
    // top edge (y 470 to 600) with the buy button (260 x 80, #3AA65A) from x 860 to 1120, y 485 to 565.
    auto tabbed = Draw();
    Save("shop_tabbed_gems.png");
    EXPECT_TRUE(NearColour(tabbed->GetPixel32(45, 308), 0x4A, 0x90, 0xE2)) << "the chosen gem tab";
    EXPECT_TRUE(NearColour(tabbed->GetPixel32(45, 600 - 124), 0x4A, 0x4A, 0x5A)) << "the loot-box tab";
    EXPECT_TRUE(NearColour(tabbed->GetPixel32(880, 495), 0x3A, 0xA6, 0x5A)) << "the first row's buy button";
    EXPECT_TRUE(NearColour(tabbed->GetPixel32(700, 475), 40, 40, 55)) << "the first row";
    EXPECT_TRUE(NearColour(tabbed->GetPixel32(880, 495 - 140), 0x3A, 0xA6, 0x5A))
        << "the second row's button";

    // The free skin's preview over the shop: the popup's shade, its panel (#2B2B3A, wider than this window)
    // and its buy button (420 x 120, #3AA65A, its middle 300 right of and 300 below the window's middle).
    SkinPreviewPopupUI::Open(302, {});
    auto preview = Draw();
    Save("shop_skin_preview.png");
    EXPECT_TRUE(NearColour(preview->GetPixel32(640 + 300 - 190, 360 - 300 - 50), 0x3A, 0xA6, 0x5A))
        << "the buy button, affordable";
    EXPECT_TRUE(NearColour(preview->GetPixel32(640 + 100, 360 + 150), 0x2B, 0x2B, 0x3A)) << "the panel";
}

// Skin 302's lobby model: a capsule body in (0.346, 0.75, 0.337) with a head above it, standing 60 above the
// bottom edge of the preview area (640 x 800, its middle 330 left of the window's), 270 canvas units a model
// unit.
TEST_F(ShopWindow, TheSkinPreviewDrawsTheRunnersModelInsideThePopupOverTheLobby)
{
    if (!OpenWindow("Vantrel skin preview test"))
    {
        return;
    }
    LoadTables();
    InstallProducts();
    LoadShippedPrefabs();
    screens->Load<LobbyUI>("ui/lobby/LobbyUI", "LobbyUI", Core::UILayerType::Bottom);
    screens->Load<SkinPreviewPopupUI>("ui/shop/SkinPreviewPopupUI", "SkinPreviewPopupUI",
                                      Core::UILayerType::Top);
    engine.Step(0.016f);
    ASSERT_NE(Manager().OpenUI<LobbyUI>(), nullptr);
    SkinPreviewPopupUI::Open(302, {});
    auto* popup = Manager().GetUI<SkinPreviewPopupUI>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->RunnerModel(), nullptr) << "the lobby model is placed";
    auto picture = Draw();
    Save("shop_skin_preview_model.png");

    // The body's middle one model unit above its feet, facing the viewer: its colour lit by the canvas's
    // light (0.4 ambient and 0.6 of the 0.81 that falls along the view). The head's middle 2.05 units up.
    const int areaX = 640 - 330;
    const int feetY = 360 - 400 + 60;
    const float lit = 0.4f + 0.6f * 0.81f;
    const auto shade = [lit](float channel) { return static_cast<int>(channel * lit * 255.0f + 0.5f); };
    EXPECT_TRUE(
        NearColour(picture->GetPixel32(areaX, feetY + 270), shade(0.346f), shade(0.75f), shade(0.337f), 6))
        << "the body";
    EXPECT_TRUE(
        NearColour(picture->GetPixel32(areaX, feetY + 553), shade(1.0f), shade(0.86f), shade(0.72f), 6))
        << "the head";

    // Pixels of the body's colour (any shade of it) fill its outline in the model area and nowhere else.
    const auto [inside, outside] = Testing::CountShades(
        *picture, 0.346f, 0.75f, 0.337f,
        [&](int x, int y) { return x >= areaX - 320 && x < areaX + 320 && y >= feetY - 60; });
    // The body is 243 wide and 540 high in all: most of that shows, the head over its top.
    EXPECT_GT(inside, 90000);
    EXPECT_EQ(outside, 0);
}

// The detail of skin 302 with its view switched to the model: the body stands 200 below the middle of the
// model area (900 x 900, its middle 480 left of the window's right edge and 40 below its middle), 200 canvas
// units a model unit (its head under the tier's text).
TEST_F(ShopWindow, TheLockerRoomsDetailDrawsTheSkinsModelInItsModelArea)
{
    if (!OpenWindow("Vantrel locker room test"))
    {
        return;
    }
    LoadTables();
    InstallProducts();
    LoadShippedPrefabs();
    auto& detail = screens->Load<LockerRoomDetailUI>("ui/shop/LockerRoomDetailUI", "LockerRoomDetailUI",
                                                     Core::UILayerType::Center);
    engine.Step(0.016f);
    LockerRoomDetailUI::Open(LockerRoomFilterType::Skin, 3, 302, LockerRoomOption{});
    LockerRoomModelUI* view = detail.DetailModel();
    ASSERT_NE(view, nullptr);
    view->ShowModel(true);
    ASSERT_NE(view->ViewModel(), nullptr) << "the lobby model is placed";
    auto picture = Draw();
    Save("locker_room_detail_model.png");

    const int areaX = 1280 - 480;
    const int feetY = 360 - 40 - 200;
    const float lit = 0.4f + 0.6f * 0.81f;
    const auto shade = [lit](float channel) { return static_cast<int>(channel * lit * 255.0f + 0.5f); };
    EXPECT_TRUE(
        NearColour(picture->GetPixel32(areaX, feetY + 200), shade(0.346f), shade(0.75f), shade(0.337f), 6))
        << "the body";
    EXPECT_TRUE(
        NearColour(picture->GetPixel32(areaX, feetY + 410), shade(1.0f), shade(0.86f), shade(0.72f), 6))
        << "the head";
}

} // namespace
} // namespace Vantrel::UI
