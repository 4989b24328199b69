/*
 * Fills one row of the runner selection with a set's member count and bonus text, and sends a
 * press on to the room. ApplyData reads the edited line-up and the target runner from the
 * enclosing RoomPopUpSelectRunners, so a row outside that popup stays undrawn. The id it stores is
 * what OnClickSlot later passes to RoomUI.
 */
#include "ui/lobby/RoomRunnerSetOptionSlotUI.h"

#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomUI.h"

namespace Vantrel::UI
{

void RoomRunnerSetOptionSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomRunnerSetOptionSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomRunnerSetOptionSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RoomSetOptionSlotData* set = SlotData().get();
    const RoomPopUpSelectRunners* popup = gameObject().GetComponentInParent<RoomPopUpSelectRunners>(true);
    if (set == nullptr || popup == nullptr)
    {
        return;
    }
    // Reached only after both checks, so a row that returns early keeps its former id and texts.
    _setOptionID = set->SetOptionID;
    const RoomLineup selected = popup->GetSelectedHeroIDs();
    const std::int32_t target = popup->GetTargetHeroID();
    if (Platform::Text* name = _textName.Get())
    {
        name->SetText(
            RoomUI::SetOptionNameText(*set, RoomPopUpSelectRunners::CountWithTarget(*set, selected, target)));
    }
    if (Platform::Text* bonus = _textBonus.Get())
    {
        bonus->SetText(RoomPopUpSelectRunners::MarginalBonusText(*set, selected, target,
                                                                 popup->GetSelectedBonusValue()));
    }
}

void RoomRunnerSetOptionSlotUI::OnClickSlot()
{
    if (RoomUI* room = gameObject().GetComponentInParent<RoomUI>(true))
    {
        // Opening comes before selecting because it runs ClearPopUp on the popup. If the popup is
        // already active, opening does nothing and just the selection changes.
        room->OpenPopUpSetOptions();
        room->SelectSetOption(_setOptionID);
    }
}

} // namespace Vantrel::UI
