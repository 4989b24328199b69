/*
 * Draws one skin row from the skin table and the account's hero record, and raises ChangeSkin when
 * its toggle changes. The lock and the worn mark come from the account record at draw time, not
 * from the row's RunnerSelect. Drawing happens only when data is bound, so a later change of the
 * account appears once the list binds its rows again.
 */
#include "ui/shop/LockerRoomSkinSlotUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/LockerRoomEvent.h"

namespace Vantrel::UI
{

void LockerRoomSkinSlotUI::Awake()
{
    if (Platform::Toggle* toggle = _skinSlotToggle.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool on) { OnToggleSkin(on); });
        _listening = true;
    }
}

void LockerRoomSkinSlotUI::OnDestroy()
{
    // The flag is true only if Awake found the toggle and added a listener, so a default listener
    // id is never passed to RemoveListener.
    if (Platform::Toggle* toggle = _skinSlotToggle.Get(); toggle != nullptr && _listening)
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
    _listening = false;
}

void LockerRoomSkinSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    Draw();
}

void LockerRoomSkinSlotUI::Draw()
{
    const LockerRoomData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    // The lookup needs both the skin id and the runner id. A skin that is not found clears the
    // picture, while the lock and the worn mark are still set below.
    const Engine::Data::CharacterSkinData* skin =
        Engine::Data::DataManager::Instance().GetSkin(row->RunnerSkinId, row->RunnerId);
    if (Platform::Image* picture = _skinSlotImage.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        picture->SetSprite(atlases != nullptr && skin != nullptr ? atlases->GetSprite(skin->RunnerBgPath)
                                                                 : nullptr);
    }
    const Engine::UserHero* record = LockerRoomAccount::HeroRecord(row->RunnerId);
    if (Platform::GameObject* lock = _skinSlotLock.Get())
    {
        lock->SetActive(!LockerRoomAccount::OwnsSkin(record, row->RunnerSkinId));
    }
    if (Platform::GameObject* worn = _skinSlotSelect.Get())
    {
        // If the record's SelectedSkinId is 12, only a row with skin id 12 gets the mark; without
        // a record no row does.
        worn->SetActive(record != nullptr && record->SelectedSkinId == row->RunnerSkinId);
    }
}

// The new state is not read: switching the toggle on and then off raises ChangeSkin twice with the
// same ids.
void LockerRoomSkinSlotUI::OnToggleSkin(bool isOn)
{
    (void)isOn;
    const LockerRoomData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    LockerRoomEvent::Trigger(LockerRoomEvent::E::ChangeSkin, LockerRoomFilterType::Skin, row->RunnerId,
                             row->RunnerSkinId);
}

} // namespace Vantrel::UI
