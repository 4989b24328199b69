/*
 * Forwards pointer down and up to the OnScreenButton on the same object, looked up anew for each
 * event, so that without such a button the event does nothing.
 */
#include "platform/ui/OnScreenButtonPointer.h"

#include "platform/engine/GameObject.h"
#include "platform/input/OnScreenButton.h"

namespace Vantrel::Platform
{

void OnScreenButtonPointer::OnPointerDown(PointerEventData& eventData)
{
    (void)eventData;
    if (OnScreenButton* button = gameObject().GetComponent<OnScreenButton>())
    {
        button->Press();
    }
}

void OnScreenButtonPointer::OnPointerUp(PointerEventData& eventData)
{
    (void)eventData;
    if (OnScreenButton* button = gameObject().GetComponent<OnScreenButton>())
    {
        button->Release();
    }
}

} // namespace Vantrel::Platform
