/*
 * Builds a changed copy of a held-item slot.
 */
#include "match/core/items/NetworkedItemSlot.h"

namespace Vantrel::Engine::Item
{

NetworkedItemSlot NetworkedItemSlot::NewSlotWithCount(std::int32_t count) const
{
    if (count < 1)
    {
        return Empty();
    }
    NetworkedItemSlot slot = *this;
    slot.Count = count;
    // With MaxCount 3, a count of 2 gives CoolDown; 3, or an unclamped 4, gives Activated.
    slot.State = count < MaxCount ? ItemSlotState::CoolDown : ItemSlotState::Activated;
    return slot;
}

} // namespace Vantrel::Engine::Item
