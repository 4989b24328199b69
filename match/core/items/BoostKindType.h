#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The kinds of boost a runner can get.
enum class BoostKindType : std::int32_t
{
    Instant = 0,
    Timing = 1,
    Buff = 2,
    WireBoost = 3,
    Wind = 4,
    SmallBoost = 5,
};
VANTREL_NET_ENUM(BoostKindType, Instant, SmallBoost)

} // namespace Vantrel::Engine::Item
