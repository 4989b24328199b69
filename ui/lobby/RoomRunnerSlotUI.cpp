/*
 * Shows a runner's icon in a list row and passes the runner's id to the enclosing
 * RoomPopUpSelectRunners on a press. ApplyData stores the id that OnClickSlot reads, so a press
 * before the first data sends 0.
 */
#include "ui/lobby/RoomRunnerSlotUI.h"

#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"

namespace Vantrel::UI
{

void RoomRunnerSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomRunnerSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        // Drops every listener of the button, including ones other code may have added to it.
        button->OnClick().RemoveAllListeners();
    }
}

void RoomRunnerSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RoomRunnerSlotData* runner = SlotData().get();
    if (runner == nullptr)
    {
        return;
    }
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(runner->Icon);
    }
    _heroID = runner->HeroID;
    _level = runner->Level;
}

void RoomRunnerSlotUI::OnClickSlot()
{
    if (RoomPopUpSelectRunners* popup = gameObject().GetComponentInParent<RoomPopUpSelectRunners>())
    {
        popup->SelectTargetRunner(_heroID);
    }
}

} // namespace Vantrel::UI
