#pragma once

#include "match/core/items/BoostKindType.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine::Item
{

// One boost effect to show on a runner: its kind and, when not zero, the effect's Euler angles.
struct BoostEffectParam
{
    BoostKindType Kind = BoostKindType::Instant;
    Platform::Vector3 Angle;

    bool operator==(const BoostEffectParam&) const = default;
};
VANTREL_NET_STRUCT(BoostEffectParam, Kind, Angle)

} // namespace Vantrel::Engine::Item
