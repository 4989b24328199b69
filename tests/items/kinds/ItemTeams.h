#pragma once

// The teams of an item test's match: every player is friendly to itself, and the pairs listed are friendly
// to each other both ways.

#include "framework/core/ITeamManager.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"

#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ItemTeams final : public Core::ITeamManager
{
public:
    std::vector<std::pair<Platform::Net::PlayerRef, Platform::Net::PlayerRef>> friends;

    bool NewTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool LeaveTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool IsFriendly(const Platform::Net::PlayerRef& me, const Platform::Net::NetworkId&,
                    const Platform::Net::PlayerRef& other) override
    {
        if (me == other)
        {
            return true;
        }
        for (const auto& [a, b] : friends)
        {
            if ((a == me && b == other) || (a == other && b == me))
            {
                return true;
            }
        }
        return false;
    }
    int GetTeamOrder(const Platform::Net::PlayerRef&) override { return 0; }
};

} // namespace Vantrel::Engine::Testing
