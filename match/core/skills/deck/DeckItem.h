#pragma once

#include "data/tables/DeckItemType.h"
#include "data/tables/RarityType.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"

#include <cstdint>

namespace Vantrel::Engine
{

// An item card of a participant's deck. Rarity, kind and unlock level come from the item table and are not
// networked: a card rebuilt from its networked form has none of them.
class DeckItem
{
public:
    DeckItem() = default;
    DeckItem(std::int32_t itemId, bool equipped, std::int32_t count, std::int32_t level,
             std::int32_t presetNumber);

    std::int32_t ItemId = 0;
    Data::RarityType RarityType{};
    Data::DeckItemType ItemType{};
    std::int32_t UnlockLevel = 0;
    bool Equipped = false;
    std::int32_t Count = 0;
    // 0: not owned.
    std::int32_t Level = 0;
    std::int32_t PresetNumber = 0;

    bool Owned() const { return Level > 0; }
    // The account of that level may use the card.
    bool Unlocked(std::int32_t accountLevel) const { return accountLevel >= UnlockLevel; }

    // The networked record with the same fields.
    DeckItemNetworkStruct ToNetworkStruct() const;

    // Cards are the same card when they hold the same item; a card without an item equals none.
    bool operator==(const DeckItem& other) const { return ItemId != 0 && ItemId == other.ItemId; }
};

} // namespace Vantrel::Engine
