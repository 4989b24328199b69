#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class BaseEventData;

// The cancel key (Escape) went down while the object was selected.
class ICancelHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
