#pragma once

#include "platform/anim/IAnimationEventHandler.h"

namespace Vantrel::Engine
{

class VTObject;

// The component that turns an object model's animation events into its abilities' actions; the model
// initialises it with itself before the skills that use its events are registered.
class IObjectAnimEventHandler : public Platform::IAnimationEventHandler
{
public:
    virtual void Initialize(VTObject& owner) = 0;
};

} // namespace Vantrel::Engine
