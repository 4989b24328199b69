#pragma once

#include "match/core/skills/effects/ObjectActionLocalData.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkId.h"
#include "platform/net/Tick.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

struct VTEffectData;

// Who applies which buff of which skill to whom, and over which ticks.
struct ObjectActionData
{
    Platform::Net::NetworkId OwnerId;
    Platform::Net::NetworkId TargetId;
    std::int32_t SkillId = 0;
    std::int32_t SkillLevel = 0;
    std::int32_t BuffId = 0;
    Platform::Net::Tick StartTick;
    Platform::Net::Tick EndTick;
    Platform::Vector3 HitPosition;
    Platform::Vector3 Direction;

    // The application an effect makes: its owner, target, skill, level, buff and ticks, its position as the
    // hit position and its direction. Producers then set the target, buff and ticks of each buff.
    static ObjectActionData FromEffectData(const VTEffectData& data);

    // Resolves the owner to its networked owner and the target to its agent on this peer (null when either
    // is gone or is not such an object); the skill level is at least 1.
    ObjectActionLocalData ToLocalData(const Platform::Net::NetworkRunner& runner) const;

    bool operator==(const ObjectActionData&) const = default;
};
VANTREL_NET_STRUCT(ObjectActionData, OwnerId, TargetId, SkillId, SkillLevel, BuffId, StartTick, EndTick,
                   HitPosition, Direction)

} // namespace Vantrel::Engine
