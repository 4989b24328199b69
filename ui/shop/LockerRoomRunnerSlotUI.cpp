/*
 * Draws one runner row from its bound data and the account's hero record, and turns a tap into a
 * ChangeRunner event. Binding data draws the row, and a PurchasedSkin event draws it again from
 * the same data. The button listener and the event registration are both made on waking and undone
 * on destruction.
 */
#include "ui/shop/LockerRoomRunnerSlotUI.h"

#include "framework/display/AtlasManager.h"
#include "platform/toolkit/EventBus.h"
#include "ui/shop/LockerRoomAccount.h"

namespace Vantrel::UI
{

void LockerRoomRunnerSlotUI::Awake()
{
    if (Platform::Button* button = _runnerSlotBtn.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
    }
    Platform::EventBus::Register<LockerRoomEvent>(*this);
    _listening = true;
}

void LockerRoomRunnerSlotUI::OnDestroy()
{
    // The flag is set at the end of Awake, so a slot that never woke has no registration or
    // listener to take back.
    if (!_listening)
    {
        return;
    }
    Platform::EventBus::Unregister<LockerRoomEvent>(*this);
    if (Platform::Button* button = _runnerSlotBtn.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _listening = false;
}

void LockerRoomRunnerSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    Draw();
}

void LockerRoomRunnerSlotUI::OnEvent(const LockerRoomEvent& e)
{
    if (e.EventType == LockerRoomEvent::E::PurchasedSkin && SlotData() != nullptr)
    {
        Draw();
    }
}

void LockerRoomRunnerSlotUI::Draw()
{
    const LockerRoomData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    if (Platform::Image* icon = _runnerSlotIcon.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // Without an atlas manager the sprite is cleared, so a reused slot does not keep the
        // portrait of its previous row.
        icon->SetSprite(atlases != nullptr ? atlases->GetSprite(row->RunnerPath) : nullptr);
    }
    const Engine::UserHero* record = LockerRoomAccount::HeroRecord(row->RunnerId);
    if (Platform::GameObject* lock = _runnerSlotLock.Get())
    {
        // A record at level 0 locks the runner just as a missing record does; level 1 is the first
        // unlocked level.
        lock->SetActive(record == nullptr || record->Level < 1);
    }
    if (Platform::GameObject* select = _runnerSlotSelect.Get())
    {
        select->SetActive(row->RunnerSelect);
    }
}

void LockerRoomRunnerSlotUI::OnClickSlot()
{
    const LockerRoomData* row = SlotData().get();
    // Without the RunnerSelect check, a tap on the chosen runner would make LockerRoomRunnerUI
    // clear and refill its whole list for the same choice.
    if (row == nullptr || row->RunnerSelect)
    {
        return;
    }
    LockerRoomEvent::Trigger(LockerRoomEvent::E::ChangeRunner, LockerRoomFilterType::Skin, row->RunnerId,
                             row->RunnerSkinId);
}

} // namespace Vantrel::UI
