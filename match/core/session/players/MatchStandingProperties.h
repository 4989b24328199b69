#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The networked standing of a match record (a connected player's or a bot's) in the match: score, round
// wins, lives, last rank and position, the shown round-trip time, readiness, the round result, the time of
// death and the time alive. A member of the record's behaviour; its properties take their place in the
// behaviour's state block in the order below, at the place of the member.
class MatchStandingProperties final
{
public:
    explicit MatchStandingProperties(Platform::Net::NetworkBehaviour* owner)
        : Score(owner, "Score"), WinCount(owner, "WinCount"), Life(owner, "Life"),
          LastRank(owner, "LastRank"), LastPosition(owner, "LastPosition"), Rtt(owner, "Rtt"),
          Ready(owner, "Ready"), RoundWin(owner, "RoundWin"), DeathTime(owner, "DeathTime"),
          AliveTime(owner, "AliveTime")
    {
    }

    Platform::Net::Networked<float> Score;
    Platform::Net::Networked<std::uint8_t> WinCount;
    Platform::Net::Networked<std::uint8_t> Life;
    Platform::Net::Networked<std::uint8_t> LastRank;
    Platform::Net::Networked<Platform::Vector3> LastPosition;
    Platform::Net::Networked<double> Rtt;
    Platform::Net::Networked<bool> Ready;
    Platform::Net::Networked<bool> RoundWin;
    Platform::Net::Networked<std::int32_t> DeathTime;
    Platform::Net::Networked<double> AliveTime;
};

} // namespace Vantrel::Engine
