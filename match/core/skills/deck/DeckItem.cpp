/*
 * Converts cards to and from their networked form by position. A round trip resets UnlockLevel to
 * 0, so a card that needed level 5 then counts as unlocked at level 1.
 */
#include "match/core/skills/deck/DeckItem.h"

namespace Vantrel::Engine
{

DeckItem::DeckItem(std::int32_t itemId, bool equipped, std::int32_t count, std::int32_t level,
                   std::int32_t presetNumber)
    : ItemId(itemId), Equipped(equipped), Count(count), Level(level), PresetNumber(presetNumber)
{
}

DeckItemNetworkStruct DeckItem::ToNetworkStruct() const
{
    return DeckItemNetworkStruct{ItemId, Equipped, Count, Level, PresetNumber};
}

DeckItem DeckItemNetworkStruct::ToDeckItem() const
{
    return DeckItem(ItemId, Equipped, Count, Level, PresetNumber);
}

} // namespace Vantrel::Engine
