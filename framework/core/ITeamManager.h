/*
 * Declares the team operations of a match, keyed by player reference: making or leaving a team,
 * testing two players for friendliness and reading a team's order.
 */
#pragma once

namespace Vantrel::Platform::Net
{
class PlayerRef;
struct NetworkId;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Core
{

// The teams of a match.
class ITeamManager
{
public:
    virtual ~ITeamManager() = default;
    virtual bool NewTeam(const Platform::Net::PlayerRef& player) = 0;
    virtual bool LeaveTeam(const Platform::Net::PlayerRef& player) = 0;
    // Only the asking side also passes its network id.
    virtual bool IsFriendly(const Platform::Net::PlayerRef& me, const Platform::Net::NetworkId& myNetworkId,
                            const Platform::Net::PlayerRef& them) = 0;
    virtual int GetTeamOrder(const Platform::Net::PlayerRef& player) = 0;
};

} // namespace Vantrel::Core
