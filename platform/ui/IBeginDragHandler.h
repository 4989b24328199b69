#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class PointerEventData;

// The pointer moved beyond the drag threshold: a drag starts.
class IBeginDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
