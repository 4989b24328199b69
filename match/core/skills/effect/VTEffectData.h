#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkId.h"
#include "platform/net/Tick.h"
#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The networked record of an effect: who made it with which skill and effect row, when, and where it goes
// (21 words).
struct VTEffectData
{
    Platform::Net::NetworkId OwnerId;
    Platform::Net::NetworkId TargetId;
    std::int32_t SkillId = 0;
    std::int32_t SkillLevel = 0;
    std::int32_t BuffId = 0;
    std::int32_t EffectDataId = 0;
    Platform::Net::Tick StartTick;
    Platform::Net::Tick EndTick;
    Platform::Vector3 InitialSpeed;
    Platform::Vector3 Scale;
    Platform::Vector3 Direction;
    Platform::Vector3 Position;
    float Speed = 0.0f;

    bool operator==(const VTEffectData&) const = default;
};
VANTREL_NET_STRUCT(VTEffectData, OwnerId, TargetId, SkillId, SkillLevel, BuffId, EffectDataId, StartTick,
                   EndTick, InitialSpeed, Scale, Direction, Position, Speed)

} // namespace Vantrel::Engine
