#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class BaseEventData;

// The object stopped being the selected one.
class IDeselectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
