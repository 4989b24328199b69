#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

class DeckItem;

// The networked form of a deck item card: five words, ItemId, Equipped (a bool word), Count, Level and
// PresetNumber. An ItemId of 0 marks an empty slot.
struct DeckItemNetworkStruct
{
    std::int32_t ItemId = 0;
    bool Equipped = false;
    std::int32_t Count = 0;
    std::int32_t Level = 0;
    std::int32_t PresetNumber = 0;

    // A new card with the same fields.
    DeckItem ToDeckItem() const;

    bool operator==(const DeckItemNetworkStruct&) const = default;
};
VANTREL_NET_STRUCT(DeckItemNetworkStruct, ItemId, Equipped, Count, Level, PresetNumber)

} // namespace Vantrel::Engine
