#pragma once

#include "skills/deck/DeckItemNetworkStruct.h"

#include <cstdint>

namespace Vantrel::Engine
{

// An item card of a participant's deck.
class DeckItem
{
public:
    DeckItem() = default;
    DeckItem(std::int32_t itemId, bool equipped, std::int32_t count, std::int32_t level,
             std::int32_t presetNumber);

    std::int32_t ItemId = 0;
    bool Equipped = false;
    std::int32_t Count = 0;
    std::int32_t Level = 0;
    std::int32_t PresetNumber = 0;

    // The networked record with the same fields.
    DeckItemNetworkStruct ToNetworkStruct() const;

    bool operator==(const DeckItem&) const = default;
};

} // namespace Vantrel::Engine
