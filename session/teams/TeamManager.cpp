/*
 * Keeps the session's teams in networked dictionaries and answers who is friendly to whom. A
 * player resolves to a team in two hops: the membership entry names a leader, and that leader's
 * entry in _teams gives the team. IsFriendly compares teams resolved this way, and falls back to a
 * second register that ties a network object to a leader for a time.
 */
#include "session/teams/TeamManager.h"

#include "framework/core/VT.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Engine
{

void TeamManager::Spawned()
{
    Core::VT::SetTeamManager(static_cast<Core::ITeamManager*>(this));
    if (HasStateAuthority())
    {
        // Registers a team under the None player, so None resolves to a team like a participant
        // does; NewTeam gives it no order number.
        NewTeam(PlayerRef::None());
    }
}

bool TeamManager::NewTeam(const PlayerRef& player)
{
    Platform::Debug::Log("Adding new team for " + player.ToString());
    if (_teams.ContainsKey(player))
    {
        return false;
    }
    if (!player.IsNone() && !_teamOrder.ContainsKey(player.PlayerId()))
    {
        // The count before the insertion is the number: the first player gets 0, the third 2.
        // LeaveTeam keeps the entry, so a returning player has the same number.
        _teamOrder.Set(player.PlayerId(), static_cast<std::int32_t>(_teamOrder.Count()));
    }
    _teams.Set(player, Team{player});
    _membership.Set(player, player);
    return true;
}

bool TeamManager::LeaveTeam(const PlayerRef& player)
{
    // Players who had joined this leader keep their membership entry, but MemberOf finds no team
    // for them once the leader's is gone.
    _teams.Remove(player);
    return _membership.Remove(player);
}

bool TeamManager::JoinTeam(const PlayerRef& me, const PlayerRef& them)
{
    // A player who still resolves to a team must leave it first, including the one-member team
    // from NewTeam.
    if (MemberOf(me).has_value())
    {
        return false;
    }
    const std::optional<Team> team = MemberOf(them);
    if (!team)
    {
        return false;
    }
    // Stores the leader, not the player joined: if B follows A and C joins B, C's entry names A.
    _membership.Set(me, team->Leader);
    return true;
}

std::optional<Team> TeamManager::MemberOf(const PlayerRef& player) const
{
    PlayerRef leader;
    Team team;
    if (!_membership.TryGet(player, leader) || !_teams.TryGet(leader, team))
    {
        return std::nullopt;
    }
    return team;
}

bool TeamManager::TempJoinTeam(const NetworkId& objectId, const PlayerRef& them)
{
    // Dropping the old entry first leaves the object with no temporary team when the other player
    // has none.
    _tempMembership.Remove(objectId);
    if (const std::optional<Team> team = MemberOf(them))
    {
        _tempMembership.Set(objectId, team->Leader);
    }
    return false;
}

bool TeamManager::TempLeaveTeam(const NetworkId& objectId)
{
    return _tempMembership.Remove(objectId);
}

bool TeamManager::IsMemberOf(const PlayerRef& me, const PlayerRef& them) const
{
    const std::optional<Team> mine = MemberOf(me);
    const std::optional<Team> theirs = MemberOf(them);
    return mine && theirs && *mine == *theirs;
}

bool TeamManager::IsTemporaryMemberOf(const NetworkId& objectId, const PlayerRef& them) const
{
    PlayerRef leader;
    if (!_tempMembership.TryGet(objectId, leader))
    {
        return false;
    }
    const std::optional<Team> theirs = MemberOf(them);
    Team led;
    // The stored leader must still lead a team; otherwise the temporary tie counts for nothing.
    return theirs && _teams.TryGet(leader, led) && *theirs == led;
}

bool TeamManager::IsFriendly(const PlayerRef& me, const NetworkId& meId, const PlayerRef& them)
{
    return IsMemberOf(me, them) || IsTemporaryMemberOf(meId, them);
}

int TeamManager::GetTeamOrder(const PlayerRef& player)
{
    std::int32_t order = -1;
    return _teamOrder.TryGet(player.PlayerId(), order) ? order : -1;
}

void TeamManager::OnTeamChanged()
{
    // Runs on changes to _teams. The lobby's players are realigned only in a lobby scene with a
    // lobby session under way.
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    IGameLauncher* launcher = IGameLauncher::Instance();
    if (scenes != nullptr && scenes->SceneType() == SceneType::LOBBY && launcher != nullptr &&
        launcher->LobbySessionState() != LobbySessionState::None)
    {
        UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::AlignPlayers);
    }
}

} // namespace Vantrel::Engine
