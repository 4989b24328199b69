#pragma once

#include "framework/core/ITeamManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"
#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"
#include "session/teams/Team.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine
{

// The networked register of a session's teams: who is friendly to whom, and each player's order number in
// the session. Every participant leads a one-member team of its own. Only the state authority's changes
// count; the other peers follow the dictionaries.
class TeamManager final : public Platform::Cloneable<TeamManager, Platform::Net::NetworkBehaviour>,
                          public Core::ITeamManager
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using NetworkId = Platform::Net::NetworkId;

    // Reserved; nothing reads or writes it.
    Platform::Net::NetworkDictionary<std::int32_t, std::int32_t, 6> _teamsK{this, "_teamsK"};
    Platform::Net::NetworkDictionary<PlayerRef, Team, 16> _teams{this, "_teams", &TeamManager::OnTeamChanged};
    Platform::Net::NetworkDictionary<PlayerRef, PlayerRef, 16> _membership{this, "_membership"};
    Platform::Net::NetworkDictionary<NetworkId, PlayerRef, 6> _tempMembership{this, "_tempMembership"};
    Platform::Net::NetworkDictionary<std::int32_t, std::int32_t, 16> _teamOrder{this, "_teamOrder"};

    TeamManager() = default;
    TeamManager(const TeamManager& other) : Cloneable(other) {}

    Platform::Net::NetworkObject* NetObject() const { return Object(); }

    // ITeamManager
    bool NewTeam(const PlayerRef& player) override;
    bool LeaveTeam(const PlayerRef& player) override;
    bool IsFriendly(const PlayerRef& me, const NetworkId& meId, const PlayerRef& them) override;
    int GetTeamOrder(const PlayerRef& player) override;

    bool JoinTeam(const PlayerRef& me, const PlayerRef& them);
    std::optional<Team> MemberOf(const PlayerRef& player) const;
    bool TempJoinTeam(const NetworkId& objectId, const PlayerRef& them);
    bool TempLeaveTeam(const NetworkId& objectId);
    bool IsMemberOf(const PlayerRef& me, const PlayerRef& them) const;
    bool IsTemporaryMemberOf(const NetworkId& objectId, const PlayerRef& them) const;

    void Spawned() override;

private:
    void OnTeamChanged();
};

} // namespace Vantrel::Engine
