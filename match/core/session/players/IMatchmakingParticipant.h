#pragma once

#include <string>

namespace Vantrel::Engine
{

// What the player registry asks of a connected player's record when it leaves a match during loading.
class IMatchmakingParticipant
{
public:
    virtual ~IMatchmakingParticipant() = default;

    // The player came through matchmaking (its profile is known to the dedicated server).
    virtual bool IsMatchmaking() const = 0;
    virtual std::string Uid() const = 0;
};

} // namespace Vantrel::Engine
