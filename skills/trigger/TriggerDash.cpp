/*
 * Drops the scanned target once either agent is missing, the target is inactive or dead, or the
 * two are close.
 */
#include "skills/trigger/TriggerDash.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Transform.h"

#include <cmath>

namespace Vantrel::Engine
{

void TriggerDash::Step()
{
    (void)_dashSpeed;
    const VTObject* target = _scanTarget.Get();
    const VTObject* owner = _triggerData.owner.Get();
    const IAgent* targetAgent = target != nullptr ? target->Agent() : nullptr;
    const IAgent* ownerAgent = owner != nullptr ? owner->Agent() : nullptr;
    if (targetAgent != nullptr && ownerAgent != nullptr && targetAgent->IsActivated() &&
        !targetAgent->IsDead())
    {
        const Platform::Vector3 a = targetAgent->AgentTransform().Position();
        const Platform::Vector3 b = ownerAgent->AgentTransform().Position();
        // Height is left out: offsets of 1.2 in x and 1.6 in z give 2.0, which keeps the target,
        // while 1.2 and 1.5 give about 1.92 and clear it.
        if (std::hypot(a.x - b.x, a.z - b.z) >= MINIMUM_TARGET_DISTANCE)
        {
            return;
        }
    }
    _scanTarget = Platform::Ref<VTObject>();
}

} // namespace Vantrel::Engine
