// The agent's held-item slot.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/ui/hud/EmojiUISyncEvent.h"
#include "platform/net/NetworkRunner.h"

#include <optional>

namespace Vantrel::Engine
{

using Item::ItemManagerEvent;
using Item::ItemSlotState;
using Item::NetworkedItemSlot;

bool VTNetworkObjectController::FullItem() const
{
    return _itemSlot.Full();
}

bool VTNetworkObjectController::CanUseItem() const
{
    return _itemSlot.CanUse();
}

void VTNetworkObjectController::AcquireItem()
{
    _itemSlot.Acquire(PlayerRef());
}

void VTNetworkObjectController::SetItem(const Data::ItemData& item, std::int32_t itemLevel, bool reuseItem)
{
    _itemSlot.Set(item, itemLevel, reuseItem);
}

void VTNetworkObjectController::OnItemSlotChanged()
{
    const std::optional<NetworkedItemSlot> slot = _itemSlot.OnChanged(PlayerRef());
    // No emoji is sent when the slot reports nothing or is in another state, nor while the agent
    // has Stealth, so the item use is not announced for it.
    if (slot && slot->State == ItemSlotState::CoolDown && !HasNetworkBuff(Data::BuffType::Stealth))
    {
        UI::EmojiUISyncEvent::Trigger(PlayerRef(), UI::EmojiType::Item, slot->ItemId, 0);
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
        // Done on the state authority alone, since it owns the status effects; other peers learn
        // of it through the networked table.
        RemoveStatusEffect(Data::BuffType::Stealth);
    }
    if (_useSkillAfterUseItem && _vtObject != nullptr)
    {
        _vtObject->SkillComboAction();
    }
    // CanUseItem above has established that a slot is there. The copy keeps the id, level and
    // count as they were before the event below is handled.
    const NetworkedItemSlot slot = _itemSlot.Front();
    if (StatsManager::Instance().Get(PlayerRef()) != nullptr)
    {
        if (ISkillManager* skills = ISkillManager::Instance())
        {
            // An item id without a table row still makes the call, with a recovery of 0.
            const Data::ItemData* item = Data::DataManager::Instance().GetItem(slot.ItemId);
            skills->RecoveryGauge(PlayerRef(), DataID.Get(),
                                  item != nullptr ? item->SkillRecoveryOnItemUse : 0.0f);
        }
    }
    // The use count is not lowered in this method; that is DecreaseItemCount, a separate call. The
    // event therefore carries the count from before the use.
    ItemManagerEvent::Trigger(ItemManagerEvent::E::Use, slot.ItemId, slot.ItemLevel, slot.Count, PlayerRef(),
                              Runner());
}

void VTNetworkObjectController::DecreaseItemCount()
{
    _itemSlot.DecreaseCount();
}

} // namespace Vantrel::Engine
