/*
 * Draws a set's row from the room's current line-up and selects that set in the enclosing popup on
 * a press. The texts are computed once in ApplyData, so a changed line-up shows only after the row
 * is given its data again.
 */
#include "ui/lobby/RoomSetOptionSlotUI.h"

#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomPopUpSetOptions.h"
#include "ui/lobby/RoomUI.h"

namespace Vantrel::UI
{

void RoomSetOptionSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomSetOptionSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomSetOptionSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base call has to precede SlotData(), through which the typed set is read back.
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
        // The line-up's base sum is multiplied by the set's rate: base 40 with rate 0.25 reads
        // "+10(25%)".
        bonus->SetText(
            RoomUI::SetOptionBonusText(*set, placed, RoomUI::GetBasePerformanceFromHeroIDs(lineup)));
    }
}

void RoomSetOptionSlotUI::OnClickSlot()
{
    if (RoomPopUpSetOptions* popup = gameObject().GetComponentInParent<RoomPopUpSetOptions>())
    {
        popup->SelectSetOption(_setOptionID);
    }
}

} // namespace Vantrel::UI
