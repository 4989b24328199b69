/*
 * Passes collider contacts on to a belt as add and remove calls, for runners and effects alike.
 * Each trigger answers only the event of its own mode, so a belt needs one of each mode to both
 * gain and lose what touches it.
 */
#include "levelobjects/belt/ConveyorBeltTrigger.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

void ConveyorBeltTrigger::OnTriggerEnter(Platform::Collider& other)
{
    ConveyorBelt* belt = _conveyorBelt.Get();
    if (Mode() != TriggerMode::Enter || belt == nullptr)
    {
        return;
    }
    // A collider may carry a runner and an effect both.
    if (VTNetworkObjectController* runner = RunnerOf(other))
    {
        // The belt itself decides whether to accept: off the server, stopped or with a dead runner
        // it ignores the call.
        belt->AddNetworkObjectController(*runner);
    }
    if (VTNetworkEffect* effect = other.gameObject().GetComponent<VTNetworkEffect>())
    {
        belt->AddNetworkEffect(*effect);
    }
}

void ConveyorBeltTrigger::OnTriggerExit(Platform::Collider& other)
{
    ConveyorBelt* belt = _conveyorBelt.Get();
    if (Mode() != TriggerMode::Exit || belt == nullptr)
    {
        return;
    }
    if (VTNetworkObjectController* runner = RunnerOf(other))
    {
        belt->RemoveNetworkObjectController(*runner);
    }
    if (VTNetworkEffect* effect = other.gameObject().GetComponent<VTNetworkEffect>())
    {
        // An effect the belt never listed changes nothing here.
        belt->RemoveNetworkEffect(*effect);
    }
}

} // namespace Vantrel::Engine
