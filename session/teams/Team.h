#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// A team, identified by its leader (one word).
struct Team
{
    Platform::Net::PlayerRef Leader;

    bool operator==(const Team&) const = default;
};
VANTREL_NET_STRUCT(Team, Leader)

} // namespace Vantrel::Engine
