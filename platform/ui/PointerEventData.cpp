/*
 * Keeps the press history and finds the cameras behind the stored raycasts, null when a raycast
 * has no module.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"

namespace Vantrel::Platform
{

void PointerEventData::SetPointerPress(GameObject* object)
{
    // A release sets null, which moves the pressed object to _lastPress; setting null again
    // returns here and so keeps it for the next press to compare with.
    if (object == _pointerPress.Get())
    {
        return;
    }
    _lastPress = _pointerPress;
    _pointerPress = Ref<GameObject>(object);
}

Camera* PointerEventData::EnterEventCamera() const
{
    const BaseRaycaster* module = _currentRaycast.module.Get();
    return module != nullptr ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const
{
    const BaseRaycaster* module = _pressRaycast.module.Get();
    return module != nullptr ? module->EventCamera() : nullptr;
}

} // namespace Vantrel::Platform
