/*
 * Shows one place of the line-up editor and reports presses on it by index. It decides nothing
 * about the line-up: the popup above it changes the copy, then calls back SetHero or Clear.
 */
#include "ui/lobby/RoomRunnerSelectedSlotUI.h"

#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomSprite.h"

namespace Vantrel::UI
{

void RoomRunnerSelectedSlotUI::OnEnable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().AddListener([this] { OnClickSlot(); });
    }
}

void RoomRunnerSelectedSlotUI::OnDisable()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().RemoveAllListeners();
    }
}

void RoomRunnerSelectedSlotUI::SetHero(std::int32_t heroID)
{
    _heroID = heroID;
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->SetSprite(RoomSprite::Portrait(heroID));
        icon->gameObject().SetActive(true);
    }
}

void RoomRunnerSelectedSlotUI::Clear()
{
    _heroID = 0;
    if (Platform::Image* icon = _imageIcon.Get())
    {
        icon->gameObject().SetActive(false);
    }
}

// Changes only the button and the panel; the runner and its icon stay.
void RoomRunnerSelectedSlotUI::Lock(bool locked)
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->SetInteractable(!locked);
    }
    if (Platform::GameObject* panel = _panelLocked.Get())
    {
        panel->SetActive(locked);
    }
}

void RoomRunnerSelectedSlotUI::OnClickSlot()
{
    // The popup is looked up among the parents at each press, so the place must sit beneath it in
    // the hierarchy; otherwise the press does nothing.
    if (RoomPopUpSelectRunners* popup = gameObject().GetComponentInParent<RoomPopUpSelectRunners>())
    {
        popup->SelectHeroSlot(_index);
    }
}

} // namespace Vantrel::UI
