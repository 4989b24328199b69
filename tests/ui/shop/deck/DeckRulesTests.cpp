// The deck screens' rules over the content set's item tables: which items the list shows and in what order,
// what a card's lock cover says, where the list scrolls to, the equipped list a slot tap sends, the card
// information's buttons, and the dimming and shaking curves.
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "ui/shop/DeckCardInformationUI.h"
#include "ui/shop/DeckEquippedSlotUI.h"
#include "ui/shop/DeckItemShaker.h"
#include "ui/shop/DeckScrollListUI.h"
#include "ui/shop/DeckSlotUI.h"
#include "ui/shop/DeckUI.h"
#include "ui/shop/UnequippedDeckItemProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::UI::Testing
{
namespace
{

using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;

// The content set's tables and texts and an account holding the deck items the case describes.
class DeckRules : public ::testing::Test
{
protected:
    // The part of a deck item that a case chooses. Item() adds the rarity, kind and unlock level
    // from the table, so the cases cannot disagree with the content set on those.
    struct Card
    {
        std::int32_t Id = 0;
        std::int32_t Level = 1;
        std::int32_t Count = 0;
    };

    // Item() and the unequipped list read these tables, so they are loaded before any account is
    // built. The managers are singletons; loading in SetUp gives each test of this fixture the
    // full content set again.
    void SetUp() override
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
    }

    // The owned cards in owned order, the equipped ids in slot order.
    void Account(const std::vector<Card>& owned, const std::vector<std::int32_t>& equipped,
                 std::int32_t level = 3, std::int32_t gold = 1200)
    {
        // The account is built completely and handed over at the end, so the rules under test
        // never see one that is half filled.
        auto account = std::make_shared<Engine::UserData>();
        for (const Card& card : owned)
        {
            account->OwnedDeckItems.push_back(Item(card.Id, card.Level, card.Count, false));
        }
        for (Engine::DeckItem& item : account->OwnedDeckItems)
        {
            // An equipped id without an owned card matches nothing here, so it sets no flag and
            // adds no item. It still remains in EquippedDeckItemIds.
            item.Equipped = std::find(equipped.begin(), equipped.end(), item.ItemId) != equipped.end();
            if (item.Equipped)
            {
                // Copied after the flag is set, so the copy is marked as equipped too. These
                // copies come in owned order, not in slot order.
                account->EquippedDeckItems.push_back(item);
            }
        }
        // Stored exactly as given, with slot order, repeats and unknown ids kept. With cards
        // 20001, 20011, 20017 owned and ids {20017, 20001} given, this stays 20017, 20001 while
        // EquippedDeckItems holds 20001, 20017.
        account->EquippedDeckItemIds = equipped;
        account->SetAccountLevel(level);
        account->SetGold(gold);
        _accounts.SetUserData(std::move(account));
    }

    // A card of the item with the table's rarity, kind and unlock level.
    static Engine::DeckItem Item(std::int32_t id, std::int32_t level, std::int32_t count, bool equipped)
    {
        // The constructor takes count before level, the reverse of this function's own parameters
        // and of Card. Both are integers, so swapping them would compile.
        Engine::DeckItem item(id, equipped, count, level, 0);
        const Engine::Data::ItemData* row = Engine::Data::DataManager::Instance().GetItem(id);
        // A non-fatal check, since the fatal one cannot be used in a function that returns a
        // value. The null test below then lets the case go on with an item that lacks its table
        // values.
        EXPECT_NE(row, nullptr) << "item " << id;
        if (row != nullptr)
        {
            item.RarityType = row->RarityType;
            item.ItemType = row->ItemType;
            item.UnlockLevel = row->UnlockAccountLevel;
        }
        return item;
    }

    static std::vector<std::int32_t> Ids(const std::vector<Engine::DeckItem>& items)
    {
        std::vector<std::int32_t> ids;
        for (const Engine::DeckItem& item : items)
        {
            ids.push_back(item.ItemId);
        }
        return ids;
    }

    // Declared before the account manager, so the engine is constructed first and destroyed last.
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    Engine::UserDataManager _accounts;
};

// With nothing owned and nothing equipped the list is the whole item table, which leaves the sort
// order as the one thing that can differ.
TEST_F(DeckRules, AnAccountOwningNothingListsEveryItemByUnlockLevelThenId)
{
    Account({}, {});
    const std::vector<std::int32_t> ids = Ids(UnequippedDeckItemProvider().UnequippedItemList());
    // Equal counts show that no item is dropped or listed twice. The check is fatal because the
    // lines below take the first five ids and the last one.
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(Engine::Data::DataManager::Instance().Items().Count()));
    // Unlock levels 1 (20001, 20008, 20011, 20017, 20022), 2, 3, ... 15 (20010) in the content set.
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + 5),
              (std::vector<std::int32_t>{20001, 20008, 20011, 20017, 20022}));
    EXPECT_EQ(ids.back(), 20010);
    // Named, not a temporary: the list is returned by the provider, and a temporary one inside the
    // range-for would be destroyed before the loop body runs.
    const UnequippedDeckItemProvider provider;
    for (const Engine::DeckItem& item : provider.UnequippedItemList())
    {
        // Level 0 with count 0 is how an item that the account does not own appears in the list;
        // its unlock level still comes from the table.
        EXPECT_EQ(item.Level, 0) << item.ItemId;
        EXPECT_EQ(item.Count, 0) << item.ItemId;
        EXPECT_EQ(item.UnlockLevel,
                  Engine::Data::DataManager::Instance().GetItem(item.ItemId)->UnlockAccountLevel);
    }
}

TEST_F(DeckRules, OwnedItemsComeFirstAndEquippedOnesAreNotListed)
{
    // 20009 unlocks at level 2, 20002 at 3, 20008 at 1; 20017 and 20001 are equipped.
    Account({{20002, 2, 4}, {20009, 3, 1}, {20008, 1, 0}, {20017, 2, 2}, {20001, 4, 9}}, {20017, 20001});
    const UnequippedDeckItemProvider provider;
    // A reference into the provider's list, so the provider has to stay in scope as long as items
    // is used.
    const std::vector<Engine::DeckItem>& items = provider.UnequippedItemList();
    // Fatal, as the next check builds a range from the first four entries and would run past the
    // end of a shorter list.
    ASSERT_GE(items.size(), 4u);
    // Owned cards sort by unlock level, not by the account's order: 20008 (1), 20009 (2), 20002
    // (3). Then the unowned start again at level 1, where 20011 is the lowest id left, since 20001
    // and 20017 are equipped and 20008 is already listed.
    EXPECT_EQ(Ids({items.begin(), items.begin() + 4}),
              (std::vector<std::int32_t>{20008, 20009, 20002, 20011}));
    EXPECT_EQ(items[1].Level, 3) << "an owned item is the account's card";
    EXPECT_EQ(items[2].Count, 4);
    EXPECT_EQ(items[3].Level, 0);
    const std::vector<std::int32_t> ids = Ids(items);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 20017), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 20001), 0);
    // Two fewer than the table for the two equipped cards. An owned card that was also listed as
    // an unowned item would make the count too high.
    EXPECT_EQ(ids.size(),
              static_cast<std::size_t>(Engine::Data::DataManager::Instance().Items().Count()) - 2);
}

TEST_F(DeckRules, CardLockCoverAndEquipByOwnershipAndUnlockLevel)
{
    const std::string notOwned = LocalizationKeyExtension::Get(LocalizationKey::DECKUI_SLOT_NOT_OWNED);
    // Pins the text itself. Without it, a key that resolved to the wrong text would still pass
    // below, where the cover is compared with the same lookup.
    ASSERT_EQ(notOwned, "Not owned");
    struct Case
    {
        const char* name;
        Engine::DeckItem item;
        std::int32_t accountLevel;
        bool equippable;
        std::string lockText;
    };
    // The unlock level outranks ownership. 20004 unlocks at 4, so at account level 3 it shows the
    // level text whether owned or not, and at 4 the owned card opens: the limit is inclusive. "Not
    // owned" appears once the level is reached but the card is missing, as with 20002 at level 3.
    const std::vector<Case> cases{
        {"owned and unlocked", Item(20002, 2, 1, false), 3, true, ""},
        {"unlocked, not owned", Item(20002, 0, 0, false), 3, false, notOwned},
        {"locked, not owned", Item(20004, 0, 0, false), 3, false, "Unlocks at level 4"},
        {"owned but locked", Item(20004, 2, 0, false), 3, false, "Unlocks at level 4"},
        {"unlocked at exactly its level", Item(20004, 1, 0, false), 4, true, ""},
    };
    for (const Case& c : cases)
    {
        const DeckSlotUI::Look look = DeckSlotUI::LookOf(c.item, c.accountLevel);
        EXPECT_EQ(look.Equippable, c.equippable) << c.name;
        // The cover and the equip button exclude each other, so one expected flag checks both.
        EXPECT_EQ(look.LockShown, !c.equippable) << c.name;
        EXPECT_EQ(look.LockedText, c.lockText) << c.name;
    }
}

TEST(DeckScroll, FocusedCardIsScrolledWhollyIntoViewWithItsExpansion)
{
    // A viewport of 560 over cards of 300 with a 90 expansion.
    struct Case
    {
        const char* name;
        // Measured from the start of the content, like the offset. The card is at the viewport's
        // top when the two are equal.
        float top;
        float offset;
        // The change to the offset, not the new offset; negative values scroll back towards the
        // start.
        float delta;
    };
    // The bottom counts with its expansion: top 400 + 300 + 90 = 790, which is 230 past a viewport
    // ending at 560. At top 170 the sum is exactly 560 and nothing moves. Seen from offset 900, a
    // card at 400 lies above the view, and 400 - 900 = -500 brings its top to the edge.
    for (const Case& c :
         {Case{"in view", 0.0f, 0.0f, 0.0f}, Case{"expanded bottom just in", 170.0f, 0.0f, 0.0f},
          Case{"below the view", 400.0f, 0.0f, 230.0f}, Case{"above the view", 400.0f, 900.0f, -500.0f},
          Case{"top at the view's top", 400.0f, 400.0f, 0.0f}})
    {
        EXPECT_FLOAT_EQ(DeckScrollListUI::ScrollDelta(c.top, c.offset, 560.0f, 300.0f, 90.0f), c.delta)
            << c.name;
    }
}

TEST(DeckEquip, TheListSentPutsTheItemInTheTappedSlotAndNeverTwice)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> equipped;
        std::int32_t item;
        std::int32_t slot;
        // The item the tapped slot holds, or nothing for an empty slot. It decides between
        // replacing and appending.
        std::optional<std::int32_t> held;
        std::vector<std::int32_t> sent;
    };
    // The held item's entry is replaced, and the same id is removed elsewhere: {5, 6, 9} with 9
    // put on 5 gives {9, 6}, one shorter. An empty slot appends whatever its number, so slot 4
    // behind three items yields a fourth entry, not a gap. If the held item is not in the list,
    // the slot number is the insertion point: {5, 6} with 9 at slot 1 becomes {5, 9, 6}.
    const std::vector<Case> cases{
        {"replaces the slot's item in place", {5, 6, 7}, 9, 1, 6, {5, 9, 7}},
        {"an empty slot appends", {5, 6, 7}, 9, 4, std::nullopt, {5, 6, 7, 9}},
        {"the first slot", {5, 6, 7}, 9, 0, 5, {9, 6, 7}},
        {"the item equipped elsewhere keeps only its new place", {5, 6, 9}, 9, 0, 5, {9, 6}},
        {"the item put where it is already", {5, 6, 7}, 6, 1, 6, {5, 6, 7}},
        {"an empty row", {}, 9, 0, std::nullopt, {9}},
        {"a held item missing from the list goes in at the slot", {5, 6}, 9, 1, 8, {5, 9, 6}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DeckEquippedSlotUI::EquippedIdsWith(c.equipped, c.item, c.slot, c.held), c.sent) << c.name;
    }
}

TEST_F(DeckRules, TheLobbyDeckFollowsTheSlotOrderOnceEach)
{
    // Owned order 20001, 20011, 20017; the slots hold 20017, 20001, 20011 (and an id the account lacks).
    Account({{20001, 2, 0}, {20011, 1, 0}, {20017, 3, 0}}, {20017, 20001, 99999, 20011, 20001});
    // The result walks the equipped ids and looks up the owned card for each. 99999 has no card
    // and drops out, and the second 20001 is ignored, so five ids give three items.
    EXPECT_EQ(Ids(DeckEquippedSlotUI::EquippedItemsInSlotOrder()),
              (std::vector<std::int32_t>{20017, 20001, 20011}));
}

TEST_F(DeckRules, CardInformationButtons)
{
    const auto equipText = [](LocalizationKey key) { return LocalizationKeyExtension::Get(key); };
    const std::string max = equipText(LocalizationKey::UI_PROGRESS_MAX);
    // Common: level 2 costs 50 gold and 1 card, level 9 costs 3200 and 8, level 10 is the last; the content
    // set has no row for level 1.
    struct Case
    {
        const char* name;
        // Empty stands for a popup without an item and reaches the rules as a null pointer.
        std::optional<Engine::DeckItem> item;
        // False is the view-only popup: it disables both buttons and blanks the cost, even for a
        // card that could be equipped and upgraded.
        bool fromDeck;
        std::int32_t gold;
        LocalizationKey equipKey;
        bool equipEnabled;
        bool upgradeEnabled;
        std::string cost;
    };
    // The same card as in the affordable row except for the equipped flag, so the two rows show
    // that equipping changes the equip button and leaves the upgrade alone.
    Engine::DeckItem equipped = Item(20001, 2, 5, true);
    // Both limits are inclusive: at level 9, 3200 gold and 8 cards suffice, while 3199 or 7
    // disable the button but keep the cost visible. The last level shows the maximum text instead
    // of a price, and a level without a row shows nothing. The "locked" row has 20004 with its
    // level 4 still unreached: it cannot be equipped, yet it can be upgraded for 100.
    const std::vector<Case> cases{
        {"owned, affordable", Item(20001, 2, 5, false), true, 1200, LocalizationKey::EQUIP_BUTTON, true, true,
         "50"},
        {"equipped", equipped, true, 1200, LocalizationKey::EQUIP_BUTTON_EQUIPPED, false, true, "50"},
        {"cards exactly the cost", Item(20001, 9, 8, false), true, 3200, LocalizationKey::EQUIP_BUTTON, true,
         true, "3200"},
        {"gold short", Item(20001, 9, 8, false), true, 3199, LocalizationKey::EQUIP_BUTTON, true, false,
         "3200"},
        {"cards short", Item(20001, 9, 7, false), true, 9999, LocalizationKey::EQUIP_BUTTON, true, false,
         "3200"},
        {"last level", Item(20001, 10, 99, false), true, 99999, LocalizationKey::EQUIP_BUTTON, true, false,
         max},
        {"no row for the level", Item(20001, 1, 5, false), true, 1200, LocalizationKey::EQUIP_BUTTON, true,
         false, ""},
        {"not owned", Item(20002, 0, 0, false), true, 1200, LocalizationKey::EQUIP_BUTTON_LOCKED, false,
         false, ""},
        {"locked", Item(20004, 2, 5, false), true, 9999, LocalizationKey::EQUIP_BUTTON_LOCKED, false, true,
         "100"},
        {"view only", Item(20001, 2, 5, false), false, 1200, LocalizationKey::EQUIP_BUTTON_LOCKED, false,
         false, ""},
        {"no item", std::nullopt, true, 1200, LocalizationKey::EQUIP_BUTTON_LOCKED, false, false, ""},
    };
    for (const Case& c : cases)
    {
        // Points into the cases vector, which outlives the loop, so no copy of the item is needed.
        const Engine::DeckItem* item = c.item.has_value() ? &*c.item : nullptr;
        // The last argument is the account level. At 3, 20004 is locked by its level, while 20002
        // has reached its own and is refused because it is not owned.
        const DeckCardInformationUI::EquipState equip =
            DeckCardInformationUI::EquipStateOf(item, c.fromDeck, 3);
        EXPECT_EQ(equip.Key, c.equipKey) << c.name;
        EXPECT_EQ(equip.Enabled, c.equipEnabled) << c.name;
        // Takes the gold in place of the account level, which is why an unreached unlock level
        // does not block an upgrade.
        const DeckCardInformationUI::UpgradeState upgrade =
            DeckCardInformationUI::UpgradeStateOf(item, c.fromDeck, c.gold);
        EXPECT_EQ(upgrade.Enabled, c.upgradeEnabled) << c.name;
        EXPECT_EQ(upgrade.CostText, c.cost) << c.name;
    }
}

TEST(DeckDimming, FadesByCommand)
{
    struct Case
    {
        DeckUIEvent::E command;
        float at0;
        float at01;
        // The alpha once the fade has ended. It is sampled at 0.5 s, well after the 0.2 s the fade
        // lasts, so it also shows that the value is held and does not run on.
        float at02;
    };
    // The fade is linear between 0 and 0.6, which gives 0.3 at half time in both directions.
    // Cancelling stays at 0 from the first sample on and has no fade to wait for.
    for (const Case& c : {Case{DeckUIEvent::E::WaitingEquipDeckItem, 0.0f, 0.3f, 0.6f},
                          Case{DeckUIEvent::E::EquipDeckItem, 0.6f, 0.3f, 0.0f},
                          Case{DeckUIEvent::E::CancelEquipDeckItem, 0.0f, 0.0f, 0.0f}})
    {
        const DeckUI::Fade fade = DeckUI::FadeOf(c.command);
        EXPECT_FLOAT_EQ(DeckUI::AlphaAt(fade, 0.0f), c.at0) << static_cast<int>(c.command);
        EXPECT_FLOAT_EQ(DeckUI::AlphaAt(fade, 0.1f), c.at01) << static_cast<int>(c.command);
        EXPECT_FLOAT_EQ(DeckUI::AlphaAt(fade, 0.5f), c.at02) << static_cast<int>(c.command);
    }
}

TEST(DeckShaking, NeighboursSwingOneStepApart)
{
    // Step 0 of widget 0 goes from -W to 0, of widget 1 from 0 to +W; the third step is +W to 0.
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(0, 0, 0.0f, 5.0f), -5.0f);
    // Halfway through a step from -5 to 0 the angle is -2.5, so the swing within a step is linear.
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(0, 0, 0.5f, 5.0f), -2.5f);
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(1, 0, 1.0f, 5.0f), 5.0f);
    // Four steps make the cycle: -W to 0, 0 to +W, +W to 0, 0 to -W. A widget starts as many steps
    // in as its index, modulo four, so widget 5 at step 0 begins where widget 1 does, (5 + 0) % 4
    // = 1, at angle 0.
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(0, 2, 0.0f, 5.0f), 5.0f);
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(0, 3, 1.0f, 5.0f), -5.0f) << "the last step wraps to the first";
    EXPECT_FLOAT_EQ(DeckItemShaker::AngleAt(5, 0, 0.0f, 5.0f), 0.0f)
        << "widget 5 is one step on, as widget 1";
}

} // namespace
} // namespace Vantrel::UI::Testing
