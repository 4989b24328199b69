/*
 * Fills one stadium panel from the data tables. ShowStadiumInfo looks up the row, remembers the id
 * and passes the parts on to the setters, while PowerUpsOf joins account levels to items to find
 * what the slots show. Each widget reference is tested before use, so a prefab may leave some of
 * them unset.
 */
#include "ui/rewards/StadiumInfoUI.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"

#include <set>

namespace Vantrel::UI::Rewards
{

void StadiumInfoUI::ShowStadiumInfo(const std::string& stadiumId)
{
    // Find gives a pointer to the stored row pointer, so both a missing key and a null row must be
    // ruled out before the double dereference.
    const auto* stadium = Engine::Data::DataManager::Instance().StadiumData().Find(stadiumId);
    if (stadium == nullptr || *stadium == nullptr)
    {
        return;
    }
    _shownStadiumId = stadiumId;
    SetStadiumTitle(**stadium);
    SetBannerImage((*stadium)->BannerPath);
    SetIncludedPowerUpSlots(PowerUpsOf(stadiumId));
}

void StadiumInfoUI::SetStadiumTitle(const Engine::Data::StadiumData& stadium)
{
    if (Platform::Text* header = _txtStadiumHeader.Get())
    {
        // D2 pads the number to two digits: order 3 becomes 03, order 12 stays 12.
        const std::string order = Tools::CompositeFormat::Write(Tools::FormatArgument(stadium.Order), "D2");
        header->SetText(Tools::CompositeFormat::Format(
            Engine::Data::LocalizationKeyExtension::Get(Engine::Data::LocalizationKey::UI_STADIUM_HEADER),
            order));
    }
    if (Platform::Text* name = _txtStadiumName.Get())
    {
        name->SetText(stadium.Name());
    }
}

void StadiumInfoUI::SetBannerImage(const std::string& bannerPath)
{
    if (Platform::Image* banner = _imgBanner.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // Without an atlas manager the sprite is set to null, so the previous stadium's banner
        // does not stay.
        banner->SetSprite(atlases != nullptr ? atlases->GetSprite(bannerPath) : nullptr);
    }
}

std::vector<int32_t> StadiumInfoUI::PowerUpsOf(const std::string& stadiumId)
{
    const Engine::Data::DataManager& tables = Engine::Data::DataManager::Instance();
    // Collects the levels first, so the items need a single pass with a quick lookup for each.
    std::set<int32_t> levels;
    for (const auto& [level, row] : tables.AccountLevelData())
    {
        if (row != nullptr && row->TargetStadiumId == stadiumId)
        {
            levels.insert(row->AccountLevel);
        }
    }
    std::vector<int32_t> items;
    for (const auto& [id, item] : tables.Items())
    {
        if (item != nullptr && levels.count(item->UnlockAccountLevel) > 0)
        {
            items.push_back(item->ID);
        }
    }
    return items;
}

void StadiumInfoUI::SetIncludedPowerUpSlots(const std::vector<int32_t>& itemIds)
{
    for (std::size_t i = 0; i < _powerUpSlotUIs.size(); ++i)
    {
        if (StadiumPowerUpSlotUI* slot = _powerUpSlotUIs[i].Get())
        {
            // Slots past the end of the list get 0, which hides them: with five slots and three
            // items, slots 3 and 4 are cleared of an earlier stadium's power-ups.
            slot->SetContent(i < itemIds.size() ? itemIds[i] : 0);
        }
    }
}

} // namespace Vantrel::UI::Rewards
