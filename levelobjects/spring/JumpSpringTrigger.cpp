/*
 * Filters the colliders that meet a spring's area down to runners and hands these to the spring
 * together with the area's mode.
 */
#include "levelobjects/spring/JumpSpringTrigger.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/platform/PlatformObjectTrigger.h"
#include "levelobjects/spring/JumpSpring.h"

namespace Vantrel::Engine
{

void JumpSpringTrigger::Configure(JumpSpringTriggerMode mode, JumpSpring* spring)
{
    _mode = mode;
    _jumpSpring = spring;
}

void JumpSpringTrigger::OnTriggerEnter(Platform::Collider& other)
{
    // Colliders for which RunnerOf gives null are ignored, and so is everything while no spring is
    // set.
    if (VTNetworkObjectController* runner = PlatformObjectTrigger::RunnerOf(other);
        runner != nullptr && _jumpSpring)
    {
        _jumpSpring->OnPlayerEnter(_mode, *runner);
    }
}

void JumpSpringTrigger::OnTriggerExit(Platform::Collider& other)
{
    // Uses the same filter as the entry, so a registered runner can be found and removed again.
    if (VTNetworkObjectController* runner = PlatformObjectTrigger::RunnerOf(other);
        runner != nullptr && _jumpSpring)
    {
        _jumpSpring->OnPlayerExit(_mode, *runner);
    }
}

} // namespace Vantrel::Engine
