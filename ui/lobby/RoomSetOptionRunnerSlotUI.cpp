/*
 * Shows one set member's portrait and turns a panel on while the member is not placed; the two
 * setters share no state and can run in either order.
 */
#include "ui/lobby/RoomSetOptionRunnerSlotUI.h"

#include "ui/lobby/RoomSprite.h"

namespace Vantrel::UI
{

void RoomSetOptionRunnerSlotUI::SetHeroID(std::int32_t heroID)
{
    if (Platform::Image* portrait = _imagePortrait.Get())
    {
        portrait->SetSprite(RoomSprite::Portrait(heroID));
    }
}

void RoomSetOptionRunnerSlotUI::SetPlaced(bool placed)
{
    if (Platform::GameObject* panel = _panelDeactive.Get())
    {
        panel->SetActive(!placed);
    }
}

} // namespace Vantrel::UI
