// The small item view against the content set's item and rarity tables: the shared prefab made in the lobby,
// whose common atlas (the build's placeholder atlas) holds the icons and the rarity backgrounds.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "ui/shop/PowerUpSlotUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::RarityType;

// Puts a single slot on a canvas of its own in the entered lobby. Tests call the slot directly and
// read the result through the driver, whose paths start at that canvas.
class PowerUpSlotView : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        // A fatal failure inside a helper only leaves the helper, and this wrapper makes it end
        // SetUp() too.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("Slots");
        Platform::GameObject* made =
            Platform::PrefabRegistry::Instantiate("ui/shop/PowerUpSlotUI", &canvas.transform());
        ASSERT_NE(made, nullptr);
        // The driver's paths begin with "Slot/", so the instance needs exactly this name.
        made->SetName("Slot");
        slot = made->GetComponent<UI::PowerUpSlotUI>();
        ASSERT_NE(slot, nullptr);
        driver = std::make_unique<WidgetDriver>(engine, canvas.transform(), [this] { Step(); });
        Step();
    }
    void TearDown() override
    {
        // The driver was built on the fixture's engine and the canvas's transform, so it goes
        // before the base class tears down.
        driver.reset();
        LobbyScreenFixture::TearDown();
    }

    // Reads the expected colour from the rarity table's hex code. A missing row stops at the null
    // check, records a failure and returns a default colour.
    static Platform::Color RarityColor(RarityType rarity)
    {
        const auto* row = Engine::Data::DataManager::Instance().ItemRarityData().Find(rarity);
        Platform::Color color;
        EXPECT_TRUE(row != nullptr && Platform::Color::TryParseHtmlString((*row)->ColorHexCode, color));
        return color;
    }

    // Points at the component on the instantiated object and does not own it.
    UI::PowerUpSlotUI* slot = nullptr;
    std::unique_ptr<WidgetDriver> driver;
};

// Uses no fixture, as the path comes from a static function of the rarity alone.
TEST(PowerUpSlotPaths, TheRarityBackgroundIsNamedAfterTheRarityInLowerCase)
{
    const std::vector<std::pair<RarityType, std::string>> cases{{RarityType::Common, "slot_bg_common"},
                                                                {RarityType::Rare, "slot_bg_rare"},
                                                                {RarityType::Epic, "slot_bg_epic"},
                                                                {RarityType::Legendary, "slot_bg_legendary"},
                                                                {RarityType::Mythic, "slot_bg_mythic"}};
    for (const auto& [rarity, path] : cases)
    {
        EXPECT_EQ(UI::PowerUpSlotUI::GetRarityBackgroundPath(rarity), path);
    }
}

// One slot shows all items in turn, so each call must also replace what the previous item left
// behind.
TEST_F(PowerUpSlotView, EveryItemOfTheTableShowsItsIconItsRaritysBackgroundAndFrameColour)
{
    const auto& items = Engine::Data::DataManager::Instance().Items();
    // With an empty table the loop would pass without checking anything.
    ASSERT_GT(items.Count(), 0);
    for (const auto& [id, item] : items)
    {
        slot->ShowPowerUp(id);
        // A name the atlas does not hold leaves the image without a sprite, and its name empty.
        EXPECT_EQ(driver->SpriteName("Slot/Icon"), item->IconPath) << id;
        EXPECT_EQ(driver->SpriteName("Slot/Background"),
                  UI::PowerUpSlotUI::GetRarityBackgroundPath(item->RarityType))
            << id;
        EXPECT_EQ(driver->ColorOf("Slot/Frame"), RarityColor(item->RarityType)) << id;
    }
}

TEST_F(PowerUpSlotView, AnUnknownItemChangesNothingAndResetClearsTheView)
{
    const auto& items = Engine::Data::DataManager::Instance().Items();
    ASSERT_GT(items.Count(), 0);
    const auto& [id, item] = *items.begin();
    slot->ShowPowerUp(id);
    const std::string icon = driver->SpriteName("Slot/Icon");
    const Platform::Color frame = driver->ColorOf("Slot/Frame");
    // An empty icon name would make both the unchanged check and the cleared check below
    // meaningless.
    ASSERT_FALSE(icon.empty());

    // An id expected to be absent from the table. The slot keeps the previous item's icon and
    // frame colour instead of going blank.
    slot->ShowPowerUp(987654);
    EXPECT_EQ(driver->SpriteName("Slot/Icon"), icon);
    EXPECT_EQ(driver->ColorOf("Slot/Frame"), frame);

    slot->Reset();
    EXPECT_EQ(driver->SpriteName("Slot/Icon"), "");
    EXPECT_EQ(driver->SpriteName("Slot/Background"), "");
    // Reset leaves the frame opaque black, not transparent, while both images lose their sprites.
    EXPECT_EQ(driver->ColorOf("Slot/Frame"), Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

} // namespace
} // namespace Vantrel::Testing
