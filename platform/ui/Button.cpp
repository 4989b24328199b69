/*
 * Sends left clicks and submits through Press, which checks that the button is active and
 * interactable before raising the event; cloning handles the base class first, then the event.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace Vantrel::Platform
{

void Button::Press()
{
    if (!IsActive() || !IsInteractable())
    {
        return;
    }
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData& eventData)
{
    (void)eventData;
    Press();
}

void Button::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    _onClick.OnCloned(map);
}

} // namespace Vantrel::Platform
