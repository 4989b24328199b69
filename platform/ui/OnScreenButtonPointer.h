#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Vantrel::Platform
{

// Turns the pointer presses of its object's UI element into presses of the OnScreenButton on the same object:
// the key is held from the pointer's press on the element to its release (wherever the release happens).
class OnScreenButtonPointer : public Cloneable<OnScreenButtonPointer>,
                              public IPointerDownHandler,
                              public IPointerUpHandler
{
public:
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

} // namespace Vantrel::Platform
