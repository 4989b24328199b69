#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class BaseEventData;

// The submit key (Return) went down while the object was selected.
class ISubmitHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
