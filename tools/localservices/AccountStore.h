#pragma once

#include "definition/common.pb.h"
#include "definition/leaderboard.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/reward.pb.h"
#include "definition/user_data.pb.h"
#include "tools/localservices/Scenario.h"

#include <grpcpp/support/status.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// The local services' accounts and what stands between them (friend requests, saved user levels), over a
// scenario. A user id seen for the first time gets a new account from the scenario (a guest sign-in). Each
// operation checks its request against the account and either changes the state and returns OK or changes
// nothing and returns the refusing status. Not thread-safe: the services hold one lock around it.
class AccountStore
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The most accounts the local services keep: a flood of sign-ins with new user ids stops there.
    static constexpr std::size_t DefaultMaxAccounts = 100000;

    explicit AccountStore(const Scenario& scenario, Clock clock = std::chrono::system_clock::now,
                          std::size_t maxAccounts = DefaultMaxAccounts);

    // The account of `userId`; made from the scenario when there is none (`created` then says so). nullptr
    // when a new account would pass the most accounts kept.
    commons::UserState* TrySignIn(const std::string& userId, bool* created = nullptr);
    // As TrySignIn; throws std::length_error when the store is full.
    commons::UserState& SignIn(const std::string& userId, bool* created = nullptr);
    const commons::UserState* Find(const std::string& userId) const;
    // The user id of the account with `runnerTag`; empty when none has it.
    std::string UserIdOfTag(const std::string& runnerTag) const;
    std::size_t AccountCount() const { return _accounts.size(); }

    grpc::Status UpdateNickname(const std::string& userId, const std::string& nickname);
    grpc::Status SelectHero(const std::string& userId, const std::string& heroId, const std::string& skinId,
                            bool skinOnly);
    grpc::Status UpdateEquippedDeckItems(const std::string& userId, const std::vector<int>& deckItemIds);
    grpc::Status Purchase(const std::string& userId, const std::string& productId,
                          std::vector<frontend::RewardClaimEntry>& granted);
    grpc::Status ClaimRewards(const std::string& userId, const std::vector<std::string>& taskIds,
                              std::vector<frontend::TaskClaimEntry>& claims);
    grpc::Status RerollMission(const std::string& userId, int missionNumber);
    grpc::Status DeleteUser(const std::string& userId);

    // Friends (AccountStoreSocial.cpp). Players are named by runner tag; the scenario's players take every
    // request at once.
    grpc::Status InviteFriend(const std::string& userId, const std::string& runnerTag);
    grpc::Status RespondFriendInvite(const std::string& userId, const std::string& runnerTag, bool accept);
    grpc::Status RemoveFriend(const std::string& userId, const std::string& runnerTag);
    // The requests waiting for `userId`, and those it has not been shown before (then marked shown).
    void ListFriendInvites(const std::string& userId, std::vector<commons::FriendInvite>& invites,
                           std::vector<commons::FriendInvite>& newInvites);
    std::vector<std::string> SearchRunner(const std::string& query) const;
    grpc::Status LookupUser(const std::string& userId, frontend::LookupUserResponse& answer) const;
    frontend::GetMmrLeaderboardResponse Leaderboard(const std::string& userId, bool friendsOnly) const;

    // User levels (AccountStoreMaps.cpp): the scenario's, and those the players save and submit.
    grpc::Status SaveMap(const std::string& userId, const std::string& mapName, const std::string& mapMode);
    grpc::Status DeleteMap(const std::string& userId, const std::string& mapName);
    grpc::Status SubmitMap(const std::string& userId, const std::string& mapName, bool submit);
    std::vector<commons::MapEntry> MyMaps(const std::string& userId) const;
    std::vector<commons::MapEntry> CommunityMaps() const;
    grpc::Status GetMap(const std::string& creatorId, const std::string& mapName,
                        commons::MapEntry& map) const;
    // The puzzle of the day: the scenario's time-attack levels in turn, one a day (UTC), until the next
    // midnight; NOT_FOUND when the scenario has none.
    grpc::Status DailyPuzzle(commons::MapEntry& map, google::protobuf::Timestamp& expiration) const;

    // A dedicated server's match result (AccountStoreMatches.cpp): each participant with an account is paid
    // by its place. A room reported again is answered as the first time and pays nothing more.
    grpc::Status ReportMatchResult(const orchestrator::ReportMatchResultRequest& report,
                                   orchestrator::ReportMatchResultResponse& answer);

    // The state as a JSON document, and back. FromJson throws std::runtime_error naming what is wrong and
    // leaves the store as it was.
    nlohmann::json ToJson() const;
    void FromJson(const nlohmann::json& document);

    // The rank tier an MMR falls in; empty below the lowest tier.
    std::string TierOf(float mmr) const;

private:
    struct PendingInvite
    {
        std::string fromUserId;
        bool shown = false;
        std::chrono::system_clock::time_point expiration;
    };

    commons::UserState* Mutable(const std::string& userId);
    commons::UserState* FindByTag(const std::string& runnerTag);
    const ScenarioPlayer* FindPlayerByTag(const std::string& runnerTag) const;
    void Grant(commons::UserState& account, const ScenarioReward& reward,
               std::vector<frontend::RewardClaimEntry>& granted);
    std::string NextRunnerTag();
    static void AddFriendTag(commons::UserState& account, const std::string& runnerTag);
    static bool RemoveFriendTag(commons::UserState& account, const std::string& runnerTag);
    static bool HasFriendTag(const commons::UserState& account, const std::string& runnerTag);

    const Scenario& _scenario;
    Clock _clock;
    std::size_t _maxAccounts;
    std::map<std::string, commons::UserState> _accounts;
    // By the invited user's id.
    std::map<std::string, std::vector<PendingInvite>> _invites;
    // The players' saved levels, by creator id, then level name.
    std::map<std::string, std::map<std::string, commons::MapEntry>> _maps;
    // The answers of the rooms paid so far, by room id.
    std::map<std::string, orchestrator::ReportMatchResultResponse> _paidRooms;
    int _nextTag = 1;
};

} // namespace Vantrel::LocalServices
