#pragma once

#include "definition/common.pb.h"
#include "tools/localservices/AccountStore.h"

#include <grpcpp/support/status.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// The parties (groups) of the local services: each stands for a lobby room (its room id), made by its leader,
// who invites players by runner tag; an invited player who accepts leaves any party it was in and joins.
// Kept in memory only: a party lives with the lobby room it stands for. Not thread-safe (the services' lock).
class PartyRegistry
{
public:
    using Clock = AccountStore::Clock;

    explicit PartyRegistry(const AccountStore& accounts, Clock clock = std::chrono::system_clock::now);

    grpc::Status Create(const std::string& userId, const std::string& roomId);
    grpc::Status Invite(const std::string& userId, const std::string& roomId, const std::string& runnerTag);
    grpc::Status Respond(const std::string& userId, const std::string& roomId, bool accept);
    // The invitations waiting for `userId`, and those not shown before (then marked shown).
    void ListInvites(const std::string& userId, std::vector<commons::GroupInvite>& invites,
                     std::vector<commons::GroupInvite>& newInvites);
    grpc::Status Leave(const std::string& userId);
    grpc::Status Kick(const std::string& userId, const std::string& runnerTag);

    // The party `userId` is in (its room id), and its members, leader first; empty when in none.
    std::string PartyOf(const std::string& userId) const;
    std::vector<std::string> Members(const std::string& roomId) const;

private:
    struct Party
    {
        std::string leader;
        std::vector<std::string> members; // leader first
    };
    struct PendingInvite
    {
        std::string roomId;
        std::string fromUserId;
        bool shown = false;
        std::chrono::system_clock::time_point expiration;
    };

    void RemoveMember(const std::string& userId);

    const AccountStore& _accounts;
    Clock _clock;
    std::map<std::string, Party> _parties;
    std::map<std::string, std::string> _partyOf;
    std::map<std::string, std::vector<PendingInvite>> _invites;
};

} // namespace Vantrel::LocalServices
