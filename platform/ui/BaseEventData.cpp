/*
 * Reads and sets the selection through the event's event system; when that is null, reading gives
 * null and setting does nothing.
 */
#include "platform/ui/BaseEventData.h"

#include "platform/ui/EventSystem.h"

namespace Vantrel::Platform
{

GameObject* BaseEventData::SelectedObject() const
{
    return _eventSystem != nullptr ? _eventSystem->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* selected)
{
    if (_eventSystem != nullptr)
    {
        _eventSystem->SetSelectedGameObject(selected, this);
    }
}

} // namespace Vantrel::Platform
