#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class PointerEventData;

// The mouse wheel turned over the object.
class IScrollHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
