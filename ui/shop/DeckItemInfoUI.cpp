/*
 * Fills an item card from the item tables and the account. ShowItemInfo finds the item's row,
 * takes the sprites from the atlas and the frame colour from the rarity table, then has
 * SetItemAmountProgressBar fill in the card count. Visibility is settled last, from the account
 * level and ownership. Null widgets are skipped, so a prefab may leave some out.
 */
#include "ui/shop/DeckItemInfoUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "data/tables/ItemUpgradeData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::UI
{

namespace
{

std::string Lower(std::string text)
{
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without a user data manager the level counts as 0 in the unlock test.
int32_t AccountLevel()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts == nullptr ? 0 : accounts->UserData().AccountLevel();
}

} // namespace

// With the default format, a rarity named Epic gives "slot_bg_epic". The format is a field, so
// another prefab can point to a different set of backgrounds.
std::string DeckItemInfoUI::GetRarityBackgroundPath(Engine::Data::RarityType rarity) const
{
    return Tools::CompositeFormat::Format(_rarityBgPathFormat, Lower(Engine::Data::EnumToString(rarity)));
}

std::string DeckItemInfoUI::GetTypeIconPath(Engine::Data::DeckItemType type)
{
    return TYPE_ICON_PATH_PREFIX + Lower(Engine::Data::EnumToString(type));
}

void DeckItemInfoUI::ShowItemInfo(const Engine::DeckItem& deckItem)
{
    const auto& tables = Engine::Data::DataManager::Instance();
    const Engine::Data::ItemData* item = tables.GetItem(deckItem.ItemId);
    if (item == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "Item " + std::to_string(deckItem.ItemId) + " is not exist");
        // Returns before any widget is touched, so a reused card never mixes two items.
        return;
    }
    const Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    if (Platform::Image* icon = _imgIcon.Get())
    {
        icon->SetSprite(atlases.GetSprite(item->IconPath));
    }
    if (Platform::Image* background = _imgBg.Get())
    {
        background->SetSprite(atlases.GetSprite(GetRarityBackgroundPath(item->RarityType)));
    }
    if (Platform::Image* typeIcon = _imgTypeIcon.Get())
    {
        typeIcon->SetSprite(atlases.GetSprite(GetTypeIconPath(item->ItemType)));
    }
    const auto* rarity = tables.ItemRarityData().Find(item->RarityType);
    Platform::Color color;
    // Find yields a pointer to a stored pointer, so both levels are checked before the colour is
    // read. If the row is missing or its hex text does not parse, the frames keep their present
    // colour.
    if (rarity != nullptr && *rarity != nullptr &&
        Platform::Color::TryParseHtmlString((*rarity)->ColorHexCode, color))
    {
        for (Platform::Image* frame : {_imgTopBarFrame.Get(), _imgGradeFrame.Get()})
        {
            if (frame != nullptr)
            {
                frame->SetColor(color);
            }
        }
    }
    if (Platform::Text* level = _txtLevel.Get())
    {
        level->SetText(std::to_string(deckItem.Level));
    }
    SetItemAmountProgressBar(deckItem);
    // Set to true or false on every call, because the same card may be redrawn for an item in the
    // other state.
    const bool shown = deckItem.Unlocked(AccountLevel()) && deckItem.Owned();
    if (Platform::ProgressBar* bar = _progressBar.Get())
    {
        bar->gameObject().SetActive(shown);
    }
    if (Platform::Text* level = _txtLevel.Get())
    {
        level->gameObject().SetActive(shown);
    }
}

void DeckItemInfoUI::SetItemAmountProgressBar(const Engine::DeckItem& deckItem)
{
    const auto& upgrades = Engine::Data::DataManager::Instance().ItemUpgradeData();
    const auto* levels = upgrades.Find(deckItem.RarityType);
    // The row is keyed by the item's current level, and its CardCost is the price of leaving that
    // level.
    const auto* row = levels == nullptr || *levels == nullptr ? nullptr : (*levels)->Find(deckItem.Level);
    Platform::ProgressBar* bar = _progressBar.Get();
    Platform::Text* amount = _txtAmount.Get();
    // No row for this rarity and level means there is nothing further to pay for: the bar is full
    // and the text is the localized maximum.
    if (row == nullptr || *row == nullptr)
    {
        if (bar != nullptr)
        {
            bar->SetValue(1.0f);
        }
        if (amount != nullptr)
        {
            amount->SetText(Engine::Data::LocalizationManager::Instance().Get(
                Engine::Data::LocalizationKey::UI_PROGRESS_MAX));
        }
        return;
    }
    const int32_t cost = (*row)->CardCost;
    // A cost below 1 counts as full and avoids a division by zero. Otherwise 5 cards of 20 give
    // 0.25, while 30 of 20 give 1.5, clamped to 1.
    const float value =
        cost < 1 ? 1.0f
                 : std::clamp(static_cast<float>(deckItem.Count) / static_cast<float>(cost), 0.0f, 1.0f);
    if (bar != nullptr)
    {
        bar->SetValue(value);
    }
    if (amount != nullptr)
    {
        // The text shows the unclamped count, so it can read "30/20" beside a full bar.
        amount->SetText(std::to_string(deckItem.Count) + "/" + std::to_string(cost));
    }
    if (Platform::Image* fill = _imgProgressBar.Get())
    {
        // Strictly more cards than the cost: a count equal to it keeps the other colour.
        fill->SetColor(deckItem.Count > cost ? _upgradeAvailableColor : _upgradeUnavailableColor);
    }
}

} // namespace Vantrel::UI
