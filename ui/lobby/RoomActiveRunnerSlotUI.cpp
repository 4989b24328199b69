/*
 * Switches the portrait and the locked panel independently of each other: Clear only hides the
 * icon and leaves its sprite set, so SetHero has to activate the icon again as well as change the
 * picture.
 */
#include "ui/lobby/RoomActiveRunnerSlotUI.h"

#include "ui/lobby/RoomSprite.h"

namespace Vantrel::UI
{

void RoomActiveRunnerSlotUI::SetHero(std::int32_t heroID)
{
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(RoomSprite::Portrait(heroID));
        icon->gameObject().SetActive(true);
    }
}

void RoomActiveRunnerSlotUI::UnlockSlot(bool unlocked)
{
    if (Platform::GameObject* locked = _panelLocked.Get())
    {
        locked->SetActive(!unlocked);
    }
}

void RoomActiveRunnerSlotUI::Clear()
{
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI
