#pragma once

#include "match/core/skills/trigger/ITriggerAction.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

class VTObject;

// The description of one skill trigger action: where and on which layers it acts, how often it has fired,
// the action built for it and the objects it concerns.
struct SkillTriggerData
{
    Platform::Ref<Platform::Transform> rootTransform;
    std::uint32_t layerMask = 0;
    int currentTriggerCount = 0;
    float currentTriggerTime = 0.0f;
    std::shared_ptr<ITriggerAction> triggerAction;
    Platform::Ref<VTObject> owner;
    Platform::Ref<VTObject> target;
    // Seconds between two firings.
    float coolDown = 0.0f;

    void Reset()
    {
        currentTriggerCount = 0;
        currentTriggerTime = 0.0f;
    }
};

} // namespace Vantrel::Engine
