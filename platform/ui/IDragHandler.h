#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class PointerEventData;

// The pointer moved during a drag.
class IDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
