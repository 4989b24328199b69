#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// The round winner and how long the round-result view shows it (0 = hidden).
struct InGameRoundResultData
{
    Platform::Net::PlayerRef PlayerRef;
    float ExitTime = 0.0f;
};
VANTREL_NET_STRUCT(InGameRoundResultData, PlayerRef, ExitTime)

} // namespace Vantrel::Engine
