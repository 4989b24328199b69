/*
 * Draws the equipped row from the account and shakes it while a slot is being picked. The row
 * listens to DeckUIEvent only while enabled. Each event first ends the running shake; a waiting
 * event then starts a new one, and an equip event redraws the slots.
 */
#include "ui/shop/DeckEquippedListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/RectTransform.h"
#include "ui/shop/DeckItemShaker.h"

namespace Vantrel::UI
{

void DeckEquippedListUI::OnEnable()
{
    if (!Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Register<DeckUIEvent>(*this);
    }
}

void DeckEquippedListUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Unregister<DeckUIEvent>(*this);
    }
    StopShaking();
}

void DeckEquippedListUI::UpdateData()
{
    const std::vector<Engine::DeckItem> items = DeckEquippedSlotUI::EquippedItemsInSlotOrder();
    for (std::size_t i = 0; i < _slotUIs.size(); ++i)
    {
        DeckEquippedSlotUI* slot = _slotUIs[i].Get();
        if (slot == nullptr)
        {
            // The index still advances past a null slot, so the item at that index is not shown
            // and the later items keep their own slots.
            continue;
        }
        if (i < items.size())
        {
            slot->UpdateData(items[i], static_cast<std::int32_t>(i));
        }
        else
        {
            slot->Clear(static_cast<std::int32_t>(i));
        }
    }
}

// Does nothing when no shake runs, so callers need no check. The source is cancelled before it is
// dropped, and the empty optional is what IsShaking reads.
void DeckEquippedListUI::StopShaking()
{
    if (_waitingEquipSource.has_value())
    {
        _waitingEquipSource->Cancel();
        _waitingEquipSource->Dispose();
        _waitingEquipSource.reset();
    }
}

void DeckEquippedListUI::OnEvent(const DeckUIEvent& e)
{
    StopShaking();
    if (e.EventType == DeckUIEvent::E::WaitingEquipDeckItem)
    {
        std::vector<Platform::Ref<Platform::RectTransform>> items;
        items.reserve(_slotUIs.size());
        for (const Platform::Ref<DeckEquippedSlotUI>& slot : _slotUIs)
        {
            if (DeckEquippedSlotUI* shown = slot.Get())
            {
                items.emplace_back(dynamic_cast<Platform::RectTransform*>(&shown->gameObject().transform()));
            }
        }
        // StopShaking has just emptied the optional; emplacing over a live source would destroy it
        // without a cancel.
        _waitingEquipSource.emplace(DeckItemShaker::StartShaking(std::move(items), kShakingWidth));
    }
    else if (e.EventType == DeckUIEvent::E::EquipDeckItem)
    {
        UpdateData();
    }
}

} // namespace Vantrel::UI
