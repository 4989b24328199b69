#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class BaseEventData;

// The object became the selected one.
class ISelectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
