/*
 * Keeps an agent's held items in a networked slot list with one cooldown timer. Acquire adds a
 * slot in cooldown, Set fills the last slot with an item, and DecreaseCount uses up the front slot
 * once it is activated. OnChanged brings the timer into line with the front slot and raises the
 * item and UI events; it does not change the slot's state itself.
 */
#include "hero/controller/AgentItemSlot.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/ui/hud/ItemUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{

using Item::ItemManagerEvent;
using Item::ItemSlotState;
using Item::NetworkedItemSlot;

bool AgentItemSlot::Full() const
{
    return _owner.HasState() && _slots.Count() > 0;
}

bool AgentItemSlot::CanUse() const
{
    if (!_owner.HasState())
    {
        return false;
    }
    for (std::size_t i = 0; i < _slots.Count(); ++i)
    {
        const NetworkedItemSlot slot = _slots.Get(i);
        if (slot.State == ItemSlotState::Activated && slot.Count > 0)
        {
            return true;
        }
    }
    return false;
}

void AgentItemSlot::Acquire(Platform::Net::PlayerRef player)
{
    if (!_owner.HasState())
    {
        return;
    }
    // A slot that the list does not take raises no event, so the Acquire event stands for a slot
    // that was really added.
    if (!_slots.Add(NetworkedItemSlot::CoolDown()))
    {
        return;
    }
    if (_owner.HasStateAuthority())
    {
        ItemManagerEvent::Trigger(ItemManagerEvent::E::Acquire, player, _owner.Runner());
    }
}

void AgentItemSlot::Set(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem)
{
    if (!_owner.HasState())
    {
        return;
    }
    const NetworkedItemSlot slot(ItemSlotState::CoolDown, item.ID, std::max(itemLevel, 1), item.ItemCount,
                                 item.ItemCount, reuseItem);
    const std::size_t count = _slots.Count();
    if (count == 0)
    {
        _slots.Add(slot);
        return;
    }
    // Acquire appends, so the last slot is the newest one; replacing it leaves earlier slots
    // unchanged.
    _slots.Set(count - 1, slot);
}

void AgentItemSlot::DecreaseCount()
{
    if (!_owner.HasState() || _slots.Count() == 0)
    {
        return;
    }
    const NetworkedItemSlot slot = _slots.Get(0);
    if (slot.State != ItemSlotState::Activated)
    {
        return;
    }
    // A count of 3 becomes 2 and the slot stays; a count of 1 removes the slot, so no used-up item
    // is left at the front.
    if (slot.Count >= 2)
    {
        _slots.Set(0, slot.NewSlotWithCount(slot.Count - 1));
    }
    else
    {
        _slots.RemoveAt(0);
    }
}

std::optional<NetworkedItemSlot> AgentItemSlot::OnChanged(Platform::Net::PlayerRef player)
{
    Platform::Net::NetworkRunner* runner = _owner.Runner();
    if (runner == nullptr || !_owner.HasState())
    {
        return std::nullopt;
    }
    const NetworkedItemSlot slot = _slots.Count() > 0 ? _slots.Get(0) : NetworkedItemSlot::Empty();
    const Platform::Net::TickTimer timer = _coolDown.Get();
    if (slot.State != ItemSlotState::CoolDown)
    {
        // A timer left running here would keep the branch below from starting a new one for the
        // next item.
        if (timer.IsRunning())
        {
            _coolDown = Platform::Net::TickTimer::None();
        }
    }
    else if (slot.ItemId >= 1 && !timer.IsRunning())
    {
        // Reached only when no timer is running, so further changes during a cooldown do not
        // restart it.
        const Data::ItemData* item = Data::DataManager::Instance().GetItem(slot.ItemId);
        if (item == nullptr)
        {
            Platform::Debug::LogWarning("Agent " + player.ToString() + ": item " +
                                        std::to_string(slot.ItemId) +
                                        " is not in the item table; it is ready at once");
            _coolDown = Platform::Net::TickTimer::CreateFromTicks(*runner, 0);
        }
        else
        {
            float seconds = item->CountCoolDown;
            // With an ItemCount of 3, a slot holding 3 waits for the rarity's cooldown and one
            // holding 2 for the item's own CountCoolDown. A rarity missing from its table gives 0
            // seconds.
            if (slot.Count >= item->ItemCount)
            {
                const auto* rarity = Data::DataManager::Instance().ItemRarityData().Find(item->RarityType);
                seconds = rarity != nullptr ? (*rarity)->CoolDown : 0.0f;
            }
            _coolDown = Platform::Net::TickTimer::CreateFromSeconds(*runner, seconds);
        }
    }
    if (slot.State == ItemSlotState::Activated && _owner.HasStateAuthority())
    {
        ItemManagerEvent::Trigger(ItemManagerEvent::E::Ready, slot.ItemId, slot.ItemLevel, slot.Count, player,
                                  runner);
    }
    // This check is separate from the one above, so for an activated slot a peer with both
    // authorities raises the Ready event and the UI event.
    if (_owner.HasInputAuthority())
    {
        switch (slot.State)
        {
        case ItemSlotState::Activated:
            UI::ItemUIEvent::Trigger(UI::ItemUIEvent::E::On, slot.ItemId, slot.Count, runner);
            break;
        case ItemSlotState::CoolDown:
            UI::ItemUIEvent::Trigger(UI::ItemUIEvent::E::CoolDown, slot.ItemId, slot.Count, runner);
            break;
        case ItemSlotState::Empty:
            UI::ItemUIEvent::TriggerOff(runner);
            break;
        }
    }
    return slot;
}

} // namespace Vantrel::Engine
