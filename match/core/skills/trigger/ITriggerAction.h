#pragma once

namespace Vantrel::Engine
{

class VTObject;

// One skill behaviour bound to a condition.
class ITriggerAction
{
public:
    virtual ~ITriggerAction() = default;

    // Runs the action on the target (none allowed); whether it was accepted.
    virtual bool Action(VTObject* target) = 0;
    // The action's per-update step.
    virtual void Step() = 0;
};

} // namespace Vantrel::Engine
