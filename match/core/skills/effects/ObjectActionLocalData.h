#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/Tick.h"

#include <cstdint>

namespace Vantrel::Engine
{

class IAgent;
class INetworked;

// An action data resolved on this peer: the owner and target as live objects (null when gone here).
struct ObjectActionLocalData
{
    INetworked* Owner = nullptr;
    IAgent* Target = nullptr;
    std::int32_t SkillId = 0;
    std::int32_t SkillLevel = 1;
    std::int32_t BuffId = 0;
    Platform::Net::Tick StartTick;
    Platform::Net::Tick EndTick;
    Platform::Vector3 HitPosition;
    Platform::Vector3 Direction;
};

} // namespace Vantrel::Engine
