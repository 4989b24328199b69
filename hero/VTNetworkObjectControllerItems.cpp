// The agent's held-item slot.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/DataManager.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/ui/hud/EmojiUISyncEvent.h"
#include "match/core/ui/hud/ItemUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Engine
{

using Item::ItemManagerEvent;
using Item::ItemSlotState;
using Item::NetworkedItemSlot;

namespace
{

const Data::ItemData* FindItem(std::int32_t itemId)
{
    if (const auto* found = Data::DataManager::Instance().Items().Find(itemId))
    {
        return found->get();
    }
    return nullptr;
}

} // namespace

bool VTNetworkObjectController::FullItem() const
{
    return HasState() && ItemSlots.Count() > 0;
}

bool VTNetworkObjectController::CanUseItem() const
{
    if (!HasState())
    {
        return false;
    }
    for (std::size_t i = 0; i < ItemSlots.Count(); ++i)
    {
        const NetworkedItemSlot slot = ItemSlots.Get(i);
        if (slot.State == ItemSlotState::Activated && slot.Count > 0)
        {
            return true;
        }
    }
    return false;
}

void VTNetworkObjectController::AcquireItem()
{
    if (!HasState())
    {
        return;
    }
    // A runner already holding something takes nothing more (and draws no item over the one it holds).
    if (!ItemSlots.Add(NetworkedItemSlot::CoolDown()))
    {
        return;
    }
    if (HasStateAuthority())
    {
        ItemManagerEvent::Trigger(ItemManagerEvent::E::Acquire, PlayerRef(), Runner());
    }
}

void VTNetworkObjectController::SetItem(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem)
{
    if (!HasState())
    {
        return;
    }
    const NetworkedItemSlot slot(ItemSlotState::CoolDown, item.ID, std::max(itemLevel, 1), item.ItemCount,
                                 item.ItemCount, reuseItem);
    const std::size_t count = ItemSlots.Count();
    if (count == 0)
    {
        ItemSlots.Add(slot);
        return;
    }
    ItemSlots.Set(count - 1, slot);
}

void VTNetworkObjectController::OnItemSlotChanged()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasState())
    {
        return;
    }
    const NetworkedItemSlot slot = ItemSlots.Count() > 0 ? ItemSlots.Get(0) : NetworkedItemSlot::Empty();
    const Platform::Net::TickTimer timer = ItemCoolDownTimer.Get();
    if (slot.State != ItemSlotState::CoolDown)
    {
        if (timer.IsRunning())
        {
            ItemCoolDownTimer = Platform::Net::TickTimer::None();
        }
    }
    else if (slot.ItemId >= 1 && !timer.IsRunning())
    {
        const Data::ItemData* item = FindItem(slot.ItemId);
        if (item == nullptr)
        {
            Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + ": item " +
                                        std::to_string(slot.ItemId) +
                                        " is not in the item table; it is ready at once");
            ItemCoolDownTimer = Platform::Net::TickTimer::CreateFromTicks(*runner, 0);
        }
        else
        {
            float seconds = item->CountCoolDown;
            if (slot.Count >= item->ItemCount)
            {
                const auto* rarity = Data::DataManager::Instance().ItemRarityData().Find(item->RarityType);
                seconds = rarity != nullptr ? (*rarity)->CoolDown : 0.0f;
            }
            ItemCoolDownTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, seconds);
        }
    }
    if (slot.State == ItemSlotState::Activated && HasStateAuthority())
    {
        ItemManagerEvent::Trigger(ItemManagerEvent::E::Ready, slot.ItemId, slot.ItemLevel, slot.Count,
                                  PlayerRef(), runner);
    }
    if (HasInputAuthority())
    {
        switch (slot.State)
        {
        case ItemSlotState::Activated:
            UI::ItemUIEvent::Trigger(UI::ItemUIEvent::E::On, slot.ItemId, slot.Count);
            break;
        case ItemSlotState::CoolDown:
            UI::ItemUIEvent::Trigger(UI::ItemUIEvent::E::CoolDown, slot.ItemId, slot.Count);
            break;
        case ItemSlotState::Empty:
            UI::ItemUIEvent::TriggerOff();
            break;
        }
    }
    if (slot.State == ItemSlotState::CoolDown && !HasNetworkBuff(Data::BuffType::Stealth))
    {
        UI::EmojiUISyncEvent::Trigger(PlayerRef(), UI::EmojiType::Item, slot.ItemId, 0);
    }
}

void VTNetworkObjectController::UseItem()
{
    if (!CanUseItem() || HasNetworkBuff(Data::BuffType::Silence))
    {
        return;
    }
    // A predicting peer uses the item once, in its forward tick; the re-run of that tick does not again.
    if (!HasStateAuthority() && Runner() != nullptr && Runner()->IsResimulation())
    {
        return;
    }
    if (HasStateAuthority())
    {
        RemoveStatusEffect(Data::BuffType::Stealth);
    }
    if (_useSkillAfterUseItem && _vtObject != nullptr)
    {
        _vtObject->SkillComboAction();
    }
    const NetworkedItemSlot slot = ItemSlots.Get(0);
    if (StatsManager::Instance().Get(PlayerRef()) != nullptr)
    {
        if (ISkillManager* skills = ISkillManager::Instance())
        {
            const Data::ItemData* item = FindItem(slot.ItemId);
            skills->RecoveryGauge(PlayerRef(), DataID.Get(),
                                  item != nullptr ? item->SkillRecoveryOnItemUse : 0.0f);
        }
    }
    ItemManagerEvent::Trigger(ItemManagerEvent::E::Use, slot.ItemId, slot.ItemLevel, slot.Count, PlayerRef(),
                              Runner());
}

void VTNetworkObjectController::DecreaseItemCount()
{
    if (!HasState() || ItemSlots.Count() == 0)
    {
        return;
    }
    const NetworkedItemSlot slot = ItemSlots.Get(0);
    if (slot.State != ItemSlotState::Activated)
    {
        return;
    }
    if (slot.Count >= 2)
    {
        ItemSlots.Set(0, slot.NewSlotWithCount(slot.Count - 1));
    }
    else
    {
        ItemSlots.RemoveAt(0);
    }
}

} // namespace Vantrel::Engine
