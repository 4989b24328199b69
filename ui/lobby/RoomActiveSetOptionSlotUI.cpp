/*
 * Fills an active-set row from the set's data and the line-up of the RoomUI found among its
 * parents, and leads a press back to that RoomUI. Name and bonus share one count of placed
 * members, taken when the row is filled, so a changed line-up shows only after ApplyData runs
 * again.
 */
#include "ui/lobby/RoomActiveSetOptionSlotUI.h"

#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomUI.h"

namespace Vantrel::UI
{

void RoomActiveSetOptionSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomActiveSetOptionSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        // Pairs with the listener added at every enable; without it a row enabled twice would
        // answer one press twice. It clears the button's other code-added listeners too.
        button->OnClick().RemoveAllListeners();
    }
}

void RoomActiveSetOptionSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RoomSetOptionSlotData* set = SlotData().get();
    const RoomUI* room = gameObject().GetComponentInParent<RoomUI>(true);
    if (set == nullptr || room == nullptr)
    {
        return;
    }
    _setOptionID = set->SetOptionID;
    const RoomLineup& lineup = room->GetCurrentHeroIDs();
    const int placed = RoomUI::CountMembers(*set, lineup);
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(RoomUI::SetOptionNameText(*set, placed));
    }
    if (Platform::Text* bonus = _textBonus.Get())
    {
        bonus->SetText(
            RoomUI::SetOptionBonusText(*set, placed, RoomUI::GetBasePerformanceFromHeroIDs(lineup)));
    }
}

void RoomActiveSetOptionSlotUI::OnClickSlot()
{
    if (RoomUI* room = gameObject().GetComponentInParent<RoomUI>(true))
    {
        room->OpenPopUpSetOptions();
        room->SelectSetOption(_setOptionID);
    }
}

} // namespace Vantrel::UI
