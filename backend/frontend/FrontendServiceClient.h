#pragma once

#include "backend/grpc/CallOptions.h"
#include "definition/deck.pb.h"
#include "definition/group.pb.h"
#include "definition/hero.pb.h"
#include "definition/matchmake.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"
#include "platform/async/Task.h"

#include <google/protobuf/timestamp.pb.h>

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

// The game's gateway to the frontend service. Every unary member follows one frame: a user check where the
// member has one, a token check that may start a refresh (without waiting for it), a new channel, the
// request, the call with the cached "token" metadata and a deadline (CallDeadline, 30 s unless set), the
// answer. A member whose answer carries the account state converts it, sets the analytics user property
// "account_level" and publishes the account (RefreshUIWithUserData). The cached metadata is made again
// whenever the sign-in manager stores a token, and dropped when it signs out. Main thread.
//
// The admin service's resource call is not offered: a client setting its own gold and cash under a header it
// writes itself has no place in the game.
class FrontendServiceClient
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kLogTag = "FrontendServiceClient";
    // Until Init runs: the local services' frontend and the development certificate.
    static constexpr const char* FrontendServiceAddressDefault = "http://127.0.0.1:8100";
    static constexpr const char* FrontendServiceCertDefault = "Assets/Cert/kalyx-prod/kalyx-frontend.txt";

    // Runs Init. The manager, the factory and the analytics outlive the client.
    FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints,
                          Platform::Services::IAnalytics& analytics);
    ~FrontendServiceClient();
    FrontendServiceClient(const FrontendServiceClient&) = delete;
    FrontendServiceClient& operator=(const FrontendServiceClient&) = delete;

    // Takes the address and certificate of the current stage, sets the Sync time back to the epoch and
    // writes the connection settings (idle 30 days, pings every 20 s, 10 s for their answer).
    void Init();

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
    Platform::Task<std::shared_ptr<Engine::UserData>> Sync();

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

private:
    // The log lines of a member that waits through a continuation.
    struct ContinuationTexts
    {
        const char* canceled;
        const char* failed;
        const char* empty;
    };

    CallOptions Options();
    // Step 1 of the frame: without a signed-in user, logs the warning and throws AuthenticationException.
    void RequireUser(const char* warning) const;
    // The unary call on a new channel; with `texts`, the answer goes through the continuation (a cancelled
    // or empty answer is none, a failure is logged and raised again).
    template <class Response, class Request>
    Platform::Task<std::unique_ptr<Response>> Call(std::string path, Request request,
                                                   const ContinuationTexts* texts);
    // Converts the account state (none: an answer without one, which fails) and sets "account_level".
    std::shared_ptr<Engine::UserData> Convert(const commons::UserState* state);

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
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse& answer);
    // The same for a time attack: a level name is needed (else the loading overlay closes too); the room
    // is entered in time-attack mode.
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse& answer);
    void SetRoomEntry(RoomEntry entry) { _roomEntry = std::move(entry); }

private:
    RoomEntry _roomEntry;
    // --- end streams ---
};

} // namespace Vantrel::Engine
