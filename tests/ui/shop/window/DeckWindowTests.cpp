// The power-up deck screen drawn by the GL renderer into a hidden window, over an account with three items
// equipped: the dark screen, the equipped row's slots and the list's cards, then the backdrop dimmed while it
// waits for a slot. Saves the pictures under <build>/screenshots.
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "match/core/backend/UserData.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckUI.h"
#include "ui/shop/DeckUIEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class DeckWindow : public Testing::ScreenWindowFixture
{
protected:
    void LoadTablesAndAccount()
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
        auto account = std::make_shared<Engine::UserData>();
        for (std::int32_t id : {20001, 20008, 20011, 20017})
        {
            Engine::DeckItem item(id, id != 20008, 3, 2, 0);
            const Engine::Data::ItemData* row = Engine::Data::DataManager::Instance().GetItem(id);
            item.RarityType = row->RarityType;
            item.ItemType = row->ItemType;
            item.UnlockLevel = row->UnlockAccountLevel;
            account->OwnedDeckItems.push_back(item);
        }
        account->EquippedDeckItemIds = {20017, 20001, 20011};
        account->SetAccountLevel(3);
        _accounts.SetUserData(std::move(account));
    }

    Engine::UserDataManager _accounts;
};

TEST_F(DeckWindow, TheScreenDrawsItsEquippedRowAndCardsAndDimsWhileWaiting)
{
    if (!OpenWindow("Vantrel deck test"))
    {
        return;
    }
    LoadTablesAndAccount();
    LoadShippedPrefabs();
    screens->Load<DeckUI>("ui/shop/DeckUI", "DeckUI", Core::UILayerType::Center);
    screens->Load<DeckCardInformationUI>("ui/shop/DeckCardInformationUI", "DeckCardInformationUI",
                                         Core::UILayerType::Top);
    engine.Step(0.016f);
    ASSERT_NE(Manager().OpenUI<DeckUI>(), nullptr);
    for (int i = 0; i < 5; ++i)
    {
        engine.Step(0.016f);
    }

    // The 1920 x 1080 layout about the window's middle (640, 360): the screen's #20202C between the equipped
    // row and the list, the empty fourth slot's panel (#2E2E40, its middle 125 right of the window's and 300
    // above it) and the list's first card, an owned one, on the list's #00000040.
    auto drawn = Draw();
    Save("deck_screen.png");
    EXPECT_TRUE(NearColour(drawn->GetPixel32(640, 360 + 110), 0x20, 0x20, 0x2C)) << "the screen";
    EXPECT_TRUE(NearColour(drawn->GetPixel32(640 + 125, 360 + 260), 0x2E, 0x2E, 0x40))
        << "the empty fourth slot";
    EXPECT_TRUE(NearColour(drawn->GetPixel32(100, 360 - 238), 0x2E, 0x2E, 0x40)) << "the first card's panel";

    DeckUIEvent::Trigger(DeckUIEvent::E::WaitingEquipDeckItem, 20008);
    for (int i = 0; i < 20; ++i)
    {
        engine.Step(0.016f);
    }
    auto dimmed = Draw();
    Save("deck_screen_waiting.png");
    const Platform::Color32 before = drawn->GetPixel32(640, 360 + 110);
    const Platform::Color32 after = dimmed->GetPixel32(640, 360 + 110);
    EXPECT_LT(after.r, before.r) << "the backdrop dims the screen below the equipped row";
}

} // namespace
} // namespace Vantrel::UI
