/*
 * Fills one sub-tier row from a tier table entry. SetSubTier writes the icons, name and trophy
 * range into whichever widgets are assigned, then rebuilds the layout. The range text depends on
 * the whole table, since the row with the lowest upper bound is written differently.
 */
#include "ui/lobby/MMRSubTierSlotUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/MmrTierDataExtension.h"
#include "framework/display/AtlasManager.h"
#include "match/core/backend/UserData.h"
#include "ui/lobby/MMRTrophies.h"

#include <limits>

namespace Vantrel::UI::Lobby
{

MMRSubTierSlotUI::MMRSubTierSlotUI(const MMRSubTierSlotUI& other)
    : Cloneable(other), _imgTierIcon(other._imgTierIcon), _imgSubTierIcon(other._imgSubTierIcon),
      _txtTierName(other._txtTierName), _txtTargetTrophyPoints(other._txtTargetTrophyPoints),
      _layoutGroupRebuilder(other._layoutGroupRebuilder)
{
}

std::string MMRSubTierSlotUI::GetTrophyPointsRangeText(const Engine::Data::MmrTierData& row)
{
    return GetTrophyPointsRangeText(Engine::Data::DataManager::Instance().MmrTierData(), row);
}

std::string MMRSubTierSlotUI::GetTrophyPointsRangeText(
    const std::vector<std::shared_ptr<const Engine::Data::MmrTierData>>& table,
    const Engine::Data::MmrTierData& row)
{
    // Starting at infinity lets the first finite upper bound replace it; null entries are skipped.
    double lowestMax = std::numeric_limits<double>::infinity();
    for (const auto& entry : table)
    {
        if (entry != nullptr && entry->OrdinalMax < lowestMax)
        {
            lowestMax = entry->OrdinalMax;
        }
    }
    // Rows are compared by bound and not by address, so a copied row, such as those the tier page
    // passes, is still recognised as the lowest.
    if (row.OrdinalMax == lowestMax)
    {
        return "< " + std::to_string(MMRTrophies::Of(row.OrdinalMax) - 1);
    }
    // The upper bound is exclusive in the text: bounds converting to 3000 and 3140 give
    // "3000~3139", and the next row starts at 3140.
    return std::to_string(MMRTrophies::Of(row.OrdinalMin)) + "~" +
           std::to_string(MMRTrophies::Of(row.OrdinalMax) - 1);
}

void MMRSubTierSlotUI::SetSubTier(const Engine::Data::MmrTierData& row)
{
    const bool atlases = Core::AtlasManager::HasInstance();
    if (Platform::Image* icon = _imgTierIcon.Get(); icon != nullptr && atlases)
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(row.IconPath));
    }
    if (Platform::Image* subIcon = _imgSubTierIcon.Get(); subIcon != nullptr && atlases)
    {
        subIcon->SetSprite(Core::AtlasManager::Instance().GetSprite(row.SubTierIconPath));
    }
    if (Platform::Text* name = _txtTierName.Get())
    {
        name->SetText(Engine::Data::MmrTierDataExtension::GetName(row));
    }
    if (Platform::Text* range = _txtTargetTrophyPoints.Get())
    {
        range->SetText(GetTrophyPointsRangeText(row));
    }
    // Rebuilt last, once the new texts and sprites are in place.
    if (Core::UILayoutGroupRebuild* layout = _layoutGroupRebuilder.Get())
    {
        layout->Rebuild();
    }
}

} // namespace Vantrel::UI::Lobby
