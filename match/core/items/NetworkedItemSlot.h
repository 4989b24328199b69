#pragma once

#include "match/core/items/ItemSlotState.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The item a runner holds, as every peer sees it: its phase, which item at which level, and the uses left.
struct NetworkedItemSlot
{
    ItemSlotState State = ItemSlotState::Empty;
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    std::int32_t ItemLevel = 0;
    std::int32_t MaxCount = 0;
    bool IsReuseItem = false;

    constexpr NetworkedItemSlot() = default;
    constexpr NetworkedItemSlot(ItemSlotState state, std::int32_t itemId, std::int32_t level,
                                std::int32_t count, std::int32_t maxCount, bool isReusable)
        : State(state), ItemId(itemId), Count(count), ItemLevel(level), MaxCount(maxCount),
          IsReuseItem(isReusable)
    {
    }

    // Nothing held.
    static constexpr NetworkedItemSlot Empty() { return NetworkedItemSlot(); }
    // The placeholder of an item taken from a box and not yet drawn.
    static constexpr NetworkedItemSlot CoolDown()
    {
        return NetworkedItemSlot(ItemSlotState::CoolDown, 0, 0, 0, 0, false);
    }

    // The empty slot for a count below 1; otherwise this slot with the count, cooling down while the count is
    // below the maximum and ready at the maximum.
    NetworkedItemSlot NewSlotWithCount(std::int32_t count) const;

    bool operator==(const NetworkedItemSlot&) const = default;
};
VANTREL_NET_STRUCT(NetworkedItemSlot, State, ItemId, Count, ItemLevel, MaxCount, IsReuseItem)

} // namespace Vantrel::Engine::Item
