/*
 * Keeps parties and their invitations in step across three maps. _parties holds the members by
 * room id, _partyOf holds the one room a member is in, and _invites holds pending invitations by
 * invited user. Create and Respond take the user out of the old party through RemoveMember before
 * adding them to the new one, and Leave and Kick go through it too, so both party maps change
 * together. Refusals come back as a grpc::Status before any party is changed.
 */
#include "tools/localservices/PartyRegistry.h"

#include <google/protobuf/util/time_util.h>

#include <algorithm>

namespace Vantrel::LocalServices
{

namespace
{

// How long a party invitation waits for an answer.
constexpr auto kPartyInviteLifetime = std::chrono::minutes(5);
// The most players in one party.
constexpr std::size_t kMaxPartySize = 4;
// Compared with size(), which counts bytes: 64 two-byte characters just fit.
constexpr std::size_t kMaxRoomIdBytes = 128;

} // namespace

// The account store is held by reference and must outlive the registry.
PartyRegistry::PartyRegistry(const AccountStore& accounts, Clock clock)
    : _accounts(accounts), _clock(std::move(clock))
{
}

grpc::Status PartyRegistry::Create(const std::string& userId, const std::string& roomId)
{
    if (_accounts.Find(userId) == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (roomId.empty() || roomId.size() > kMaxRoomIdBytes)
    {
        return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a party names its room (1 to 128 bytes)");
    }
    const auto existing = _parties.find(roomId);
    if (existing != _parties.end())
    {
        if (existing->second.leader == userId)
        {
            return grpc::Status::OK; // made again by its leader: nothing changes
        }
        return grpc::Status(grpc::StatusCode::ALREADY_EXISTS, "the room " + roomId + " has a party already");
    }
    // Done after the checks, so a refused call leaves the user in the old party. That party can't
    // be the one of roomId, which was just found to have none.
    RemoveMember(userId);
    _parties[roomId] = Party{userId, {userId}};
    _partyOf[userId] = roomId;
    return grpc::Status::OK;
}

grpc::Status PartyRegistry::Invite(const std::string& userId, const std::string& roomId,
                                   const std::string& runnerTag)
{
    const auto party = _parties.find(roomId);
    // Any member may invite, not just the leader.
    if (party == _parties.end() || PartyOf(userId) != roomId)
    {
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "not in the party of room " + roomId);
    }
    const std::string invited = _accounts.UserIdOfTag(runnerTag);
    if (invited.empty())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no runner has the tag " + runnerTag);
    }
    const auto& members = party->second.members;
    if (std::find(members.begin(), members.end(), invited) != members.end())
    {
        return grpc::Status(grpc::StatusCode::ALREADY_EXISTS, runnerTag + " is in the party already");
    }
    // Open invitations don't count toward the limit, so Respond checks the size again.
    if (members.size() >= kMaxPartySize)
    {
        return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, "the party is full");
    }
    auto& pending = _invites[invited];
    // Keeps one invitation per room and invited user: a repeat replaces the earlier one, whoever
    // sent it, restarts its five minutes and is reported as new again by ListInvites.
    std::erase_if(pending, [&](const PendingInvite& invite) { return invite.roomId == roomId; });
    pending.push_back(PendingInvite{roomId, userId, false, _clock() + kPartyInviteLifetime});
    return grpc::Status::OK;
}

grpc::Status PartyRegistry::Respond(const std::string& userId, const std::string& roomId, bool accept)
{
    auto& pending = _invites[userId];
    const auto now = _clock();
    // An invitation counts strictly before its expiration, in line with ListInvites, which drops
    // it at that very instant.
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&](const PendingInvite& invite)
                                    { return invite.roomId == roomId && invite.expiration > now; });
    if (found == pending.end())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no invitation to the party of room " + roomId);
    }
    // Used up by either answer, and before the party is checked: someone who accepts while the
    // party is full needs a new invitation.
    pending.erase(found);
    if (!accept)
    {
        return grpc::Status::OK;
    }
    const auto party = _parties.find(roomId);
    if (party == _parties.end())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "the party of room " + roomId + " is gone");
    }
    // Stops a member from being removed and added again at the back, which would cost a leader the
    // lead.
    if (PartyOf(userId) == roomId)
    {
        return grpc::Status::OK;
    }
    if (party->second.members.size() >= kMaxPartySize)
    {
        return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, "the party is full");
    }
    RemoveMember(userId);
    // Leaving may have ended the party it was in, never this one: it was not in it.
    _parties[roomId].members.push_back(userId);
    _partyOf[userId] = roomId;
    return grpc::Status::OK;
}

void PartyRegistry::ListInvites(const std::string& userId, std::vector<commons::GroupInvite>& invites,
                                std::vector<commons::GroupInvite>& newInvites)
{
    auto found = _invites.find(userId);
    if (found == _invites.end())
    {
        return;
    }
    const auto now = _clock();
    // Stale invitations are cleared here, when listed: those past their time and those whose room
    // no longer has a party.
    std::erase_if(found->second, [&](const PendingInvite& invite)
                  { return invite.expiration <= now || _parties.count(invite.roomId) == 0; });
    for (auto& invite : found->second)
    {
        commons::GroupInvite entry;
        const auto* from = _accounts.Find(invite.fromUserId);
        entry.set_fromrunnertag(from != nullptr ? from->userdata().runnertag() : std::string());
        entry.set_roomid(invite.roomId);
        *entry.mutable_expiration() = google::protobuf::util::TimeUtil::SecondsToTimestamp(
            std::chrono::duration_cast<std::chrono::seconds>(invite.expiration.time_since_epoch()).count());
        // An invitation lands in newInvites the first time it is listed, but in invites on each
        // call for as long as it is kept.
        if (!invite.shown)
        {
            invite.shown = true;
            newInvites.push_back(entry);
        }
        invites.push_back(std::move(entry));
    }
}

grpc::Status PartyRegistry::Leave(const std::string& userId)
{
    if (PartyOf(userId).empty())
    {
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "in no party");
    }
    RemoveMember(userId);
    return grpc::Status::OK;
}

grpc::Status PartyRegistry::Kick(const std::string& userId, const std::string& runnerTag)
{
    const std::string roomId = PartyOf(userId);
    if (roomId.empty() || _parties.at(roomId).leader != userId)
    {
        return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "only a party's leader kicks");
    }
    const std::string kicked = _accounts.UserIdOfTag(runnerTag);
    // Leaders can't kick themselves and have to use Leave. An unknown tag and a runner outside the
    // party get the same answer.
    if (kicked.empty() || kicked == userId || PartyOf(kicked) != roomId)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, runnerTag + " is no other member of the party");
    }
    RemoveMember(kicked);
    return grpc::Status::OK;
}

std::string PartyRegistry::PartyOf(const std::string& userId) const
{
    const auto found = _partyOf.find(userId);
    return found == _partyOf.end() ? std::string() : found->second;
}

std::vector<std::string> PartyRegistry::Members(const std::string& roomId) const
{
    const auto found = _parties.find(roomId);
    return found == _parties.end() ? std::vector<std::string>() : found->second.members;
}

void PartyRegistry::RemoveMember(const std::string& userId)
{
    const auto membership = _partyOf.find(userId);
    if (membership == _partyOf.end())
    {
        return;
    }
    // Copied, since the erase below destroys the string that membership points to.
    const std::string roomId = membership->second;
    _partyOf.erase(membership);
    // Relies on _partyOf naming only rooms that exist in _parties; at throws std::out_of_range if
    // the two maps disagree.
    auto& party = _parties.at(roomId);
    std::erase(party.members, userId);
    if (party.members.empty())
    {
        _parties.erase(roomId);
        return;
    }
    // The leader's leaving hands the party to the member who joined first after it.
    if (party.leader == userId)
    {
        // Members stand in join order and erase keeps it: when A leaves A, B, C, the lead goes to
        // B. front is valid because an emptied party has already returned above.
        party.leader = party.members.front();
    }
}

} // namespace Vantrel::LocalServices
