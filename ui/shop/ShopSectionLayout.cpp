/*
 * Maps layout entries to panel positions and tabs to the section they scroll to. Place relies on
 * ParseCategory to turn each entry's category name into a ShopTabType.
 */
#include "ui/shop/ShopSectionLayout.h"

#include "definition/shop.pb.h"

namespace Vantrel::UI
{

std::optional<ShopTabType> ShopSectionLayout::ParseCategory(std::string_view name)
{
    // Compares against the enum's registered field names, so renaming a category there changes
    // which layout names are recognised.
    for (const auto& [text, value] : Platform::FieldEnumNames<ShopTabType>::Names())
    {
        if (text == name)
        {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<ShopTabType> ShopSectionLayout::ScrollTarget(ShopTabType tab)
{
    switch (tab)
    {
    case ShopTabType::SpecialOffer:
    case ShopTabType::BattlePass:
        return ShopTabType::BattlePass;
    case ShopTabType::TodayItem:
    case ShopTabType::LockerRoom:
    case ShopTabType::RunnerSkin:
    case ShopTabType::RunnerAndItem:
    case ShopTabType::Currency:
    case ShopTabType::BoxTicket:
    case ShopTabType::LootBox:
        return tab;
    case ShopTabType::None:
        break;
    }
    return std::nullopt;
}

std::vector<ShopSectionLayout::Placement> ShopSectionLayout::Place(const ::frontend::Layout& layout,
                                                                   int specialOfferSlots)
{
    std::vector<Placement> placements;
    // Starts at 1 to leave position 0 to the locker room.
    int offset = 1;
    for (int i = 0; i < layout.components_size(); ++i)
    {
        const std::optional<ShopTabType> category = ParseCategory(layout.components(i).category());
        if (!category || *category == ShopTabType::None || *category == ShopTabType::LockerRoom)
        {
            continue;
        }
        Placement placement{*category, static_cast<std::size_t>(i), i + offset, 1};
        if (*category == ShopTabType::SpecialOffer)
        {
            placement.Slots = specialOfferSlots > 0 ? specialOfferSlots : 0;
            if (placement.Slots > 1)
            {
                // Only the slots beyond the first shift what follows. For LockerRoom,
                // SpecialOffer, BattlePass and 3 slots, the offers take positions 2 to 4, the
                // offset becomes 3 and the pass lands on 5. With 0 slots the offset stays, so one
                // position is still used up.
                offset += placement.Slots - 1;
            }
        }
        placements.push_back(placement);
    }
    return placements;
}

} // namespace Vantrel::UI
