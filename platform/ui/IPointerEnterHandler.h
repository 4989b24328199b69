#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class PointerEventData;

// The pointer moved onto the object (or one of its children).
class IPointerEnterHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
