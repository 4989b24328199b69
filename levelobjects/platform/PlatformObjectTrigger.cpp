/*
 * Passes collider events on to one platform, which adds or removes the runner found on the
 * collider's game object. The mode picks a single direction, so a platform that needs both
 * boarding and leaving reported takes two triggers.
 */
#include "levelobjects/platform/PlatformObjectTrigger.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/platform/PlatformObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Engine
{

void PlatformObjectTrigger::Configure(TriggerMode mode, PlatformObject* platform)
{
    _mode = mode;
    _platform = platform;
}

VTNetworkObjectController* PlatformObjectTrigger::RunnerOf(Platform::Collider& collider)
{
    return collider.gameObject().GetComponent<VTNetworkObjectController>();
}

void PlatformObjectTrigger::OnTriggerEnter(Platform::Collider& other)
{
    VTNetworkObjectController* runner = RunnerOf(other);
    // The mode is tested here because both handlers exist in either mode. A null runner means some
    // other collider.
    if (_mode == TriggerMode::Enter && runner != nullptr && TargetPlatform() != nullptr)
    {
        TargetPlatform()->AddNetworkObjectController(*runner);
    }
}

void PlatformObjectTrigger::OnTriggerExit(Platform::Collider& other)
{
    VTNetworkObjectController* runner = RunnerOf(other);
    if (_mode == TriggerMode::Exit && runner != nullptr && TargetPlatform() != nullptr)
    {
        TargetPlatform()->RemoveNetworkObjectController(*runner);
    }
}

} // namespace Vantrel::Engine
