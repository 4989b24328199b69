#pragma once

#include "backend/frontend/FrontendMember.h"
#include "backend/grpc/CallOptions.h"
#include "backend/grpc/DuplexStream.h"
#include "backend/shop/IShopService.h"
#include "definition/deck.pb.h"
#include "definition/friend.pb.h"
#include "definition/group.pb.h"
#include "definition/hero.pb.h"
#include "definition/leaderboard.pb.h"
#include "definition/lootbox.pb.h"
#include "definition/map.pb.h"
#include "definition/matchmake.pb.h"
#include "definition/mission.pb.h"
#include "definition/reward.pb.h"
#include "definition/session.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"
#include "framework/tools/FormatArgument.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/session/records/MatchType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <google/protobuf/message.h>
#include <google/protobuf/timestamp.pb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class CancellationTokenSource;
} // namespace Vantrel::Platform

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine
{

class AuthManager;
class VTServiceEndpointFactory;
struct NetworkRoomInfo;
struct UserData;

// The game's gateway to the frontend service. Every unary member follows one frame, which runs the member's
// entry of a member table (FrontendMember): a user check where the member has one, a token check that may
// start a refresh (without waiting for it), a new channel, the request, the call with the cached "token"
// metadata and a deadline (CallDeadline, 30 s unless set) and the caller's token where the member takes one,
// the answer in the member's wait form. A member whose answer carries the account state converts it, sets the
// analytics user property "account_level" and publishes the account (RefreshUIWithUserData). The cached
// metadata is made again whenever the sign-in manager stores a token, and dropped when it signs out. Main
// thread.
//
// The admin service's resource call is not offered: a client setting its own gold and cash under a header it
// writes itself has no place in the game.
class FrontendServiceClient final : public IFrontendServiceClient
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kLogTag = "FrontendServiceClient";
    // Until Init runs: the local services' frontend and the development certificate.
    static constexpr const char* FrontendServiceAddressDefault = "http://127.0.0.1:8100";
    static constexpr const char* FrontendServiceCertDefault = "Assets/Cert/kalyx-prod/kalyx-frontend.txt";

    // Runs Init and registers the client as the process's IFrontendServiceClient (until it is destroyed).
    // The manager, the factory and the analytics outlive the client.
    FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints,
                          Platform::Services::IAnalytics& analytics);
    ~FrontendServiceClient();
    FrontendServiceClient(const FrontendServiceClient&) = delete;
    FrontendServiceClient& operator=(const FrontendServiceClient&) = delete;

    // Takes the address and certificate of the current stage, sets the Sync time back to the epoch and
    // writes the connection settings (idle 30 days, pings every 20 s, 10 s for their answer).
    void Init() override;

    // The cached metadata, made first when none is cached; none while there is no token.
    const std::optional<Metadata>& Headers();
    // Rebuilds the cached metadata from the manager's token; an empty token keeps what is cached.
    void MakeHeaders();

    std::chrono::milliseconds CallDeadline() const { return _callDeadline; }
    void SetCallDeadline(std::chrono::milliseconds deadline) { _callDeadline = deadline; }
    const std::string& Address() const { return _frontendServiceAddress; }
    const std::string& Cert() const { return _frontendServiceCert; }
    const google::protobuf::Timestamp& LastUpdated() const { return _lastUpdated; }

    // Publishes a newly converted account: the tier-up popup's check (against the account still held), the
    // account manager's account replaced (in memory only), the top frame and the lobby screen refreshed
    // through the screen manager, UserDataSyncEvent raised. Nothing for a null account; a seam that is not
    // registered is skipped.
    static void RefreshUIWithUserData(const std::shared_ptr<Engine::UserData>& userData);

    // Waits on the frame loop until the sign-in manager's start-up has ended, then asks for the whole
    // account state (always from the epoch) and publishes it. Fails with AuthenticationException ("User is
    // null", nothing sent) when start-up ended without a user, with the call's failure, or with the
    // conversion's (an answer without the account state or its profile); the held account then stays.
    Platform::Task<std::shared_ptr<Engine::UserData>> Sync() override;

    // With no signed-in user: completes at once with none, sending nothing. A cancelled or empty answer is
    // none too; a failure is raised.
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> UpdateNickname(std::string nickname);
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> LookupUser(std::string userId);
    Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> DeleteUser();

    // The hero and deck members need a signed-in user (else AuthenticationException, nothing sent), send the
    // ids (hero and skin ids as decimal text), and publish the answer's account state before they complete
    // with the answer. A failed call, or an answer without a state that converts, fails the member and
    // leaves the held account as it was.
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>>
    SelectHero(std::int32_t heroId, std::int32_t skinId, bool skinOnly);
    Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>> UnlockHero(std::int32_t heroId);
    // Converts the answer's state in every case; publishes it only with `refreshUI`.
    Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>> UpgradeHero(std::int32_t heroId,
                                                                               bool refreshUI);
    // Sends every id, in order (the complete equipped set, not a change list).
    Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>>
    UpdateEquippedDeckItems(std::vector<std::int32_t> deckItemIds);
    Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>>
    UpgradeDeckItem(std::int32_t deckItemId);

    // --- social ---
    // The friend members send no user check and wait inside the RPC error guard: a failed call is logged with
    // the status detail and reaches the caller as the RpcException itself. An OK status without an answer
    // is an empty result (RespondFriendInvite and RemoveFriend fail, as their account state is missing).
    Platform::Task<std::unique_ptr<frontend::FriendInviteResponse>> FriendInvite(std::string runnerTag);
    // Publishes the answer's account state, then logs the friend list.
    Platform::Task<std::unique_ptr<frontend::RespondFriendInviteResponse>>
    RespondFriendInvite(std::string runnerTag, bool accept);
    Platform::Task<std::unique_ptr<frontend::RemoveFriendResponse>> RemoveFriend(std::string runnerTag);
    // Exactly one status per requested tag, in the request's order (the statuses are paired with the tags by
    // position): a missing one reads as offline without a room, extra ones are dropped, both logged. An
    // empty list answers empty without a call.
    Platform::Task<std::unique_ptr<frontend::ListOnlineStatusesResponse>>
    ListOnlineStatuses(std::vector<std::string> runnerTags);
    Platform::Task<std::unique_ptr<frontend::SearchRunnerResponse>> SearchRunner(std::string query);
    Platform::Task<std::unique_ptr<frontend::ListFriendInvitesResponse>> ListFriendInvites();

    // The party's unary calls. CreateGroup needs a signed-in user (else AuthenticationException, nothing
    // sent), sends the player uid (AuthManager::Uid) as `udid`, and completes with an empty result for a
    // cancelled or empty answer; a failed call is logged and raised. The others wait directly: failures reach
    // the caller unlogged. Nothing in the game calls Kick.
    Platform::Task<std::unique_ptr<frontend::CreateGroupResponse>> CreateGroup(std::string roomId);
    Platform::Task<std::unique_ptr<frontend::InviteResponse>> Invite(std::string roomId,
                                                                     std::string runnerTag);
    Platform::Task<std::unique_ptr<frontend::RespondInviteResponse>> RespondInvite(std::string roomId,
                                                                                   bool accept);
    Platform::Task<std::unique_ptr<frontend::ListInvitesResponse>> ListInvites();
    Platform::Task<std::unique_ptr<frontend::LeaveGroupResponse>> LeaveGroup();
    Platform::Task<std::unique_ptr<frontend::KickResponse>> Kick(std::string runnerTag);

    // The own place (below 1: none) and the entries exactly as answered, in the answer's order; the account
    // is not touched. The token cancels the call (OperationCanceledException).
    Platform::Task<std::pair<std::int64_t, std::vector<commons::MmrLeaderboardEntry>>>
    GetMmrLeaderboard(bool friendsOnly, Platform::CancellationToken token = {});
    // The answer as it came; the account is not touched.
    Platform::Task<std::unique_ptr<frontend::ClaimMatchLootboxResponse>> ClaimMatchLootbox();

    // The map members. Every MapEntry of a list, search, get or daily-puzzle answer whose creator id or map
    // name could not stand in a file path (MapUtils::IsSafePathComponent) is dropped with a warning before
    // the caller sees it. The token cancels the call.
    //
    // The single-player record: the match type by name; the attempt post sends -1 and an empty hero id.
    // Answers the answer's map (none when absent); failures reach the caller unlogged.
    Platform::Task<std::optional<commons::MapEntry>>
    PostSingleModeRecord(MatchType matchType, std::string mapKey, float score, std::string heroId,
                         Platform::CancellationToken token = {});
    // The caller's own maps after the change; none (no failure) when the call failed, was cancelled or came
    // back empty, which is logged.
    Platform::Task<std::optional<std::vector<commons::MapEntry>>>
    SaveMap(std::string mapName, std::string mapMode, Platform::CancellationToken token = {});
    Platform::Task<std::optional<std::vector<commons::MapEntry>>>
    SubmitMap(std::string mapName, Platform::CancellationToken token = {});
    Platform::Task<std::optional<std::vector<commons::MapEntry>>>
    DeleteMap(std::string mapName, Platform::CancellationToken token = {});
    // The map with its leaderboard; none when the answer has no map (not found, no failure). A failed,
    // cancelled or empty call is logged and fails the member with FrontendCallException.
    Platform::Task<std::optional<commons::MapEntry>> GetMap(std::string creatorId, std::string mapName,
                                                            Platform::CancellationToken token = {});
    // Failures (a cancellation too) reach the caller unlogged.
    Platform::Task<std::vector<commons::MapEntry>>
    SearchMap(frontend::SearchCriteria criteria, std::string value, Platform::CancellationToken token = {});
    // A failed call is logged and raised, a cancelled one raised as OperationCanceledException; an empty
    // answer fails with FrontendCallException.
    Platform::Task<std::vector<commons::MapEntry>> ListMyMaps(Platform::CancellationToken token = {});
    Platform::Task<std::vector<commons::MapEntry>> ListFeaturedMaps(Platform::CancellationToken token = {});
    Platform::Task<std::vector<commons::MapEntry>> ListCommunityMaps(Platform::CancellationToken token = {});
    // The map and its expiration in UTC. An answer without either (or whose map is dropped) fails with
    // FrontendCallException; failures of the call reach the caller unlogged.
    Platform::Task<std::pair<commons::MapEntry, DateTime>>
    GetDailyPuzzle(Platform::CancellationToken token = {});

    // Slots 1 to 5 are the daily missions, 6 to 10 the pass missions; any other number fails with
    // ArgumentOutOfRangeException before sending. Publishes the answer's account state and answers it
    // converted; an empty answer fails with FrontendCallException "RerollMission task returned with null
    // result". A failed call is logged and raised, and leaves the held account.
    Platform::Task<std::shared_ptr<Engine::UserData>> RerollMission(std::int32_t missionNumber);
    // Claims the tasks for the signed-in user (none: AuthenticationException, nothing sent), publishes the
    // answer's account state and answers its task claims, without those for tasks that were not asked for
    // (dropped and logged). A failed call is logged and raised, and leaves the held account.
    Platform::Task<std::vector<frontend::TaskClaimEntry>> ClaimRewards(std::vector<std::string> taskIds);
    // --- end social ---

    // --- shop ---
    // The shop's calls need no signed-in user (the token check still runs) and pass every failure to the
    // caller as it is.
    // The catalogue converted (ProductConverter) and installed (CatalogManager) before it is returned; a
    // failed call or conversion (an id listed twice, a product without start, end or restock time) leaves the
    // installed table as it was.
    Platform::Task<IShopService::Catalog> GetCatalog() override;
    // The answer's layout (empty when it carries none), stored as the data store's shop layout first.
    Platform::Task<std::shared_ptr<const frontend::Layout>> GetLayout() override;
    // The granted rewards, in the answer's order. The answer's account state is converted and published
    // first; a failed call, or a state that does not convert, fails the purchase and leaves the account.
    Platform::Task<std::vector<frontend::RewardClaimEntry>> Purchase(std::string productId);
    // --- end shop ---

private:
    // The values a member's lines are written with.
    using Values = std::vector<Tools::FormatArgument>;

    // Runs the member's frame (FrontendMember) with this request: the answer, or none where the member's
    // rules leave none (its empty result). The member outlives the call (a table entry).
    template <class Response>
    Platform::Task<std::unique_ptr<Response>> Call(const FrontendMember& member,
                                                   const google::protobuf::Message& request, Values values,
                                                   Platform::CancellationToken token = {})
    {
        return Typed<Response>(Exchange(member, request.SerializeAsString(), std::make_unique<Response>(),
                                        std::move(values), std::move(token)));
    }

    // Converts the answer's account state (none: an answer without one, which fails with
    // UserStateConversionError), sets "account_level" and, with `publish`, publishes the account.
    std::shared_ptr<Engine::UserData> PublishAccount(const commons::UserState* state, bool publish = true);

    // The answer's account state; none for an answer without one, or no answer.
    template <class Response>
    static const commons::UserState* StateOf(const std::unique_ptr<Response>& response)
    {
        return response && response->has_userstate() ? &response->userstate() : nullptr;
    }

    // Writes one of the member's lines with these values (nothing for a line without text).
    static void LogLine(const FrontendMember& member, const FrontendMember::Line& line, const Values& values);

    Platform::Task<std::unique_ptr<google::protobuf::Message>>
    Exchange(const FrontendMember& member, std::string request,
             std::unique_ptr<google::protobuf::Message> answer, Values values,
             Platform::CancellationToken token);

    template <class Response>
    static Platform::Task<std::unique_ptr<Response>>
    Typed(Platform::Task<std::unique_ptr<google::protobuf::Message>> exchange)
    {
        std::unique_ptr<google::protobuf::Message> answer = co_await exchange;
        co_return std::unique_ptr<Response>(static_cast<Response*>(answer.release()));
    }

    CallOptions Options(Platform::CancellationToken token = {});

    AuthManager& _auth;
    VTServiceEndpointFactory& _endpoints;
    Platform::Services::IAnalytics& _analytics;
    std::optional<Metadata> _headers;
    std::string _frontendServiceAddress = FrontendServiceAddressDefault;
    std::string _frontendServiceCert = FrontendServiceCertDefault;
    google::protobuf::Timestamp _lastUpdated;
    std::chrono::milliseconds _callDeadline = std::chrono::seconds(30);
    std::uint64_t _tokenStoredSubscription = 0;
    std::uint64_t _tokenClearedSubscription = 0;

    // --- streams ---
public:
    // The matchmaking and group-wait streams. Each opens a new channel and one duplex stream with the
    // headers (no deadline, no cancellation on the call), writes its request, reads under `tokenSource`'s
    // token until the server ends the stream, and hands an answer that names a room (an active answer) to
    // HandleMatchmakeResponse / HandleTimeAttackResponse; a reserved answer (no room yet) runs `onMatched`.
    // After its first reserved or active answer a stream half-closes (once) and only reads on. A stream
    // operation ended by cancellation (CANCELLED, or OperationCanceledException) is a quiet end; any other
    // failure, a cancellation raised by `onMatched` or the hand-over included, is logged under the stream's
    // tag and raised. Main thread; the callbacks run there.
    using OnMatched = std::function<void()>;
    // Enters a matched room; the default sets the game launcher's network mode to client and starts its
    // OnEnterRoom(room, IN_GAME) without awaiting it.
    using RoomEntry = std::function<void(const NetworkRoomInfo& room)>;

    // A lone player's request names the signed-in player; a party leader's (lobby state
    // GroupLeaderInLobby) names every human of the party's session once (bots and leavers skipped). Latency
    // checks are answered by writing the same request again.
    Platform::Task<void> MatchmakeInTask(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                                         OnMatched onMatched);
    Platform::Task<void> TimeAttackInTask(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                                          OnMatched onMatched, commons::GameMode gameMode,
                                          std::string mapCreatorId, std::string mapName);
    // A party member's wait for the leader's match: one empty request, no latency checks; after an active
    // answer it cancels `tokenSource` itself, which ends the reading. Always completes with none.
    Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>>
    WaitForGroupMatchmake(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                          OnMatched onMatched);

    // An answer without a level (no creator and no level name) closes the matchmaking screen and shows
    // the join-match error; otherwise the room (main race) is entered. Texts longer than the room's fields
    // are cut, with a warning.
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse& answer) override;
    // The same for a time attack: a level name is needed (else the loading overlay closes too); the room
    // is entered in time-attack mode.
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse& answer) override;
    void SetRoomEntry(RoomEntry entry) { _roomEntry = std::move(entry); }

private:
    RoomEntry _roomEntry;
    // --- end streams ---

    // --- presence ---
public:
    using SessionCall = DuplexStream<frontend::SessionRequest, frontend::SessionResponse>;
    // A notification of the presence stream: its type and its text. Called on the stream's reading thread.
    using NotificationReceived =
        std::function<void(frontend::ServerNotificationType type, const std::string& message)>;

    static constexpr const char* kSessionStreamTag = "SessionStream";
    static constexpr const char* kPingTag = "PingServerAsync";
    // How long the ping loop waits between two pings (milliseconds), whatever the state.
    static constexpr int PING_DEFAULT_DELAY = 20000;
    static constexpr int PING_ONLINE_DELAY = 20000;

    // The presence stream: a new channel and one duplex call "/frontend.Session/SessionStream" with the
    // headers (no deadline, no cancellation on the call), after the token check. The ping loop runs on the
    // main thread under `pingToken`'s token; the reader reads on the call's own thread under `streamToken`'s
    // token, logs every notification and hands it to `onNotificationReceived` there. Ends once both have
    // ended, on the main thread, with the call released. The client never half-closes. The server's end and
    // the reader's cancellation are a normal end; any other failure (of the set-up, or the reader's, which
    // also stops the ping loop) is logged and fails the task. The client outlives its streams.
    Platform::Task<void> SessionStream(std::shared_ptr<Platform::CancellationTokenSource> pingToken,
                                       std::shared_ptr<Platform::CancellationTokenSource> streamToken,
                                       NotificationReceived onNotificationReceived);
    // Makes `type` the state of the next ping and cuts the ping loop's pending wait short, so that it is
    // written at once. Main thread.
    void SetPingType(frontend::ClientNotificationType type);
    frontend::ClientNotificationType PingType() const { return _currentPingType.load(); }
    // Whether a ping loop is waiting for its next ping (and SetPingType would cut the wait short).
    bool PingWaiting() const { return _delayTokenSource && !_delayTokenSource->IsCancellationRequested(); }
    // The ping loop on an open presence call: waits PING_DEFAULT_DELAY on the unscaled frame clock (cut short
    // by SetPingType), then writes the current state, until `token` is cancelled or a write fails (logged;
    // the loop then ends without failure). Main thread.
    Platform::Task<void> PingServerAsync(std::shared_ptr<SessionCall> call,
                                         Platform::CancellationToken token);

    // The names the log gives the presence states and the notification kinds ("PingOnline",
    // "ServerNotificationFriend"); the number for a value without a name.
    static std::string PingTypeName(frontend::ClientNotificationType type);
    static std::string NotificationTypeName(frontend::ServerNotificationType type);

private:
    // Reads until the server ends the stream or `token` is cancelled; a failure stops the ping loop
    // (`pingStop`) before it is raised.
    static Platform::Task<void> ReadSession(std::shared_ptr<SessionCall> call,
                                            Platform::CancellationToken token,
                                            NotificationReceived onNotificationReceived,
                                            std::shared_ptr<Platform::CancellationTokenSource> pingStop);

    std::atomic<frontend::ClientNotificationType> _currentPingType{frontend::PING_ONLINE};
    // The pending wait of the ping loop, cut short by SetPingType. Main thread.
    std::unique_ptr<Platform::CancellationTokenSource> _delayTokenSource;
    // --- end presence ---
};

} // namespace Vantrel::Engine
