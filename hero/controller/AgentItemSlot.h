#pragma once

#include "match/core/items/NetworkedItemSlot.h"
#include "platform/net/NetworkLinkedList.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{
class NetworkBehaviour;
}
namespace Vantrel::Engine::Data
{
struct ItemData;
}

namespace Vantrel::Engine
{

// The item a runner holds: its one networked slot and the cool-down that makes the drawn item ready. The item
// services draw and use the item through the match's item events; the slot only keeps what is held.
class AgentItemSlot
{
public:
    using Slots = Platform::Net::NetworkLinkedList<Item::NetworkedItemSlot, 1>;
    using CoolDownTimer = Platform::Net::Networked<Platform::Net::TickTimer>;

    AgentItemSlot(Platform::Net::NetworkBehaviour& owner, CoolDownTimer& coolDown, Slots& slots)
        : _owner(owner), _coolDown(coolDown), _slots(slots)
    {
    }
    AgentItemSlot(const AgentItemSlot&) = delete;
    AgentItemSlot& operator=(const AgentItemSlot&) = delete;

    // The slot holds something (even a placeholder awaiting its item).
    bool Full() const;
    // Some slot is ready with uses left.
    bool CanUse() const;
    // The slot in front (the one used).
    Item::NetworkedItemSlot Front() const { return _slots.Get(0); }
    // Takes a placeholder awaiting its item; the state authority asks the item service to draw it for
    // `player`. A runner already holding something takes nothing more.
    void Acquire(Platform::Net::PlayerRef player);
    // The drawn item, in cool-down, in place of the last slot.
    void Set(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem);
    // One use is spent; the last use empties the slot.
    void DecreaseCount();
    void Clear() { _slots.Clear(); }
    // Starts or stops the cool-down as the slot now stands, reports a ready item of `player` and shows the
    // slot on the owner's screen; gives the slot in front (none without a runner or state).
    std::optional<Item::NetworkedItemSlot> OnChanged(Platform::Net::PlayerRef player);

private:
    Platform::Net::NetworkBehaviour& _owner;
    CoolDownTimer& _coolDown;
    Slots& _slots;
};

} // namespace Vantrel::Engine
