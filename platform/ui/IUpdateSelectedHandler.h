#pragma once

#include "platform/ui/IEventSystemHandler.h"

namespace Vantrel::Platform
{

class BaseEventData;

// Sent to the selected object every frame.
class IUpdateSelectedHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

} // namespace Vantrel::Platform
