/*
 * Registers a runner with the target platform when it enters, provided the trigger is in Enter
 * mode and the runner is not dead.
 */
#include "levelobjects/spring/MovingPlatformTrigger.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/platform/PlatformObject.h"

namespace Vantrel::Engine
{

void MovingPlatformTrigger::OnTriggerEnter(Platform::Collider& other)
{
    VTNetworkObjectController* runner = RunnerOf(other);
    if (Mode() == TriggerMode::Enter && runner != nullptr && runner->State() != NetState::Dead &&
        TargetPlatform() != nullptr)
    {
        TargetPlatform()->AddNetworkObjectController(*runner);
    }
}

} // namespace Vantrel::Engine
