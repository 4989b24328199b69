#pragma once

#include "definition/session.pb.h"
#include "tools/localservices/AccountStore.h"
#include "tools/localservices/IMatchServerLauncher.h"
#include "tools/localservices/MatchmakingQueue.h"
#include "tools/localservices/PartyRegistry.h"
#include "tools/localservices/PresenceOutbox.h"
#include "tools/localservices/Scenario.h"
#include "tools/localservices/StateFile.h"
#include "tools/scriptedbackend/ServerOptions.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::ScriptedBackend
{
class ScriptedCall;
class ScriptedServer;
} // namespace Vantrel::ScriptedBackend

namespace Vantrel::Platform::Net
{
class SessionDirectoryServer;
} // namespace Vantrel::Platform::Net

namespace Vantrel::LocalServices
{

// The local services: a gRPC server of the protocol's frontend procedures over one scenario and the accounts
// of an AccountStore. A call names its player by the "token" header, a guest token of the local guest
// identity ("guest.<user id>.<random>"); a call without one is refused UNAUTHENTICATED, a request that does
// not parse INVALID_ARGUMENT. Sync signs a player in (a new user id gets a new account). With a state file
// every change is written to it before the call is answered, and the file is read back when the server is
// made. The orchestrator's match report comes from a dedicated server and needs no token. Every call is
// logged on one line: the procedure, the user, the status and the time it took.
class LocalServicesServer
{
public:
    using LogFunction = std::function<void(const std::string& line)>;

    // Throws StateFileError for a damaged state file (and writes nothing to it), std::runtime_error when it
    // cannot listen where `listen` says.
    // With `directoryPort` it also hosts the session directory (platform/net's HTTP service) on the listen
    // host and that port (0: a free one), where dedicated servers register their sessions and clients find
    // them.
    LocalServicesServer(Scenario scenario, std::optional<std::filesystem::path> stateFile,
                        const ScriptedBackend::ServerOptions& listen, LogFunction log,
                        std::optional<int> directoryPort = std::nullopt);
    ~LocalServicesServer();
    LocalServicesServer(const LocalServicesServer&) = delete;
    LocalServicesServer& operator=(const LocalServicesServer&) = delete;

    // "<host>:<port>", ready for a channel.
    const std::string& Address() const;
    int Port() const;
    // The additional ports of the listen options, as bound.
    const std::vector<int>& AdditionalPorts() const;
    // The session directory's port; 0 when it hosts none.
    int DirectoryPort() const;
    std::size_t AccountCount() const;

    // Turns matchmaking on: the Matchmake stream queues its players, formed matches get their dedicated
    // server from `launcher` (which outlives the services), and the server's Standby call lets the players
    // in. Call it before clients come; without it a Matchmake stream is refused FAILED_PRECONDITION.
    void EnableMatchmaking(MatchmakingQueue::Options options, IMatchServerLauncher& launcher);

    // Ends the calls still running and stops serving; the destructor does it too.
    void Shutdown();

private:
    // A procedure's work: given the caller's user id and its request, fill the answer; `changes` says whether
    // an OK answer changed the state (then written to the state file before the answer goes out).
    template <typename Request, typename Response>
    using Work =
        std::function<grpc::Status(const std::string& userId, const Request& request, Response& answer)>;

    // Who may call a procedure: a player, named by its guest token, or a dedicated server (without a token:
    // the services listen on this machine only unless told otherwise).
    enum class Caller
    {
        Player,
        Server,
    };

    template <typename Request, typename Response>
    void Serve(std::string_view path, bool changes, Work<Request, Response> work,
               Caller caller = Caller::Player);
    void RegisterAccountProcedures();
    void RegisterSocialProcedures();
    void RegisterMapProcedures();
    void RegisterPartyProcedures();
    void RegisterOrchestratorProcedures();
    void RegisterPresenceProcedures();
    void RegisterMatchmakingProcedures();
    // Forms the matches the queue holds and launches their servers; ends those that expired. Under the lock.
    void AdvanceMatchmaking();
    // Answers a queued ticket's stream: the reserved answer once matched, the room once its server stood by,
    // then the stream's end; UNAVAILABLE when the match expired, CANCELLED when the client gave up.
    grpc::Status AwaitMatch(ScriptedBackend::ScriptedCall& call, std::uint64_t ticket);
    void LogCall(const std::string& path, const std::string& userId, const grpc::Status& status,
                 std::chrono::steady_clock::time_point started) const;
    void LoadState();
    // Writes the state file after a change; when the write fails, the change is undone (the store goes back
    // to the last state kept) and the call's status is UNAVAILABLE.
    grpc::Status KeepState();
    // The user id of the call's guest token; empty when it has none.
    static std::string CallerOf(const ScriptedBackend::ScriptedCall& call);
    // Queues a notification for the player's open presence stream, sent once the call that caused it has
    // succeeded (and its change is kept); nothing when the player has no stream open. Under the lock.
    void Notify(const std::string& userId, frontend::ServerNotificationType type,
                const std::string& runnerTag, const std::string& roomId = {});
    // Sends the queued notifications (the call succeeded), or drops them. Under the lock.
    void FlushNotifications(bool send);
    // The player's runner tag; empty for an unknown player. Under the lock.
    std::string TagOf(const std::string& userId) const;
    // Tells the player's online friends that its presence changed. Under the lock.
    void NotifyFriendsOfPresence(const std::string& userId);

    Scenario _scenario;
    AccountStore _store;
    PartyRegistry _parties;
    mutable std::mutex _mutex;
    // What each player's open presence stream last said, by user id; `stream` tells a newer stream of the
    // same player from the one that ends.
    struct Presence
    {
        std::uint64_t stream = 0;
        frontend::ClientNotificationType status = frontend::PING_ONLINE;
        std::string roomId;
    };
    std::map<std::string, Presence> _presence;
    PresenceOutbox _outbox;
    // The notifications of the call being answered, until it has succeeded.
    struct PendingNotification
    {
        std::string userId;
        frontend::SessionResponse notification;
    };
    std::vector<PendingNotification> _pendingNotifications;
    std::optional<MatchmakingQueue> _matchmaking;
    IMatchServerLauncher* _launcher = nullptr;
    std::uint64_t _lastPresenceStream = 0;
    std::optional<StateFile> _stateFile;
    // The state the file holds (with a state file only).
    nlohmann::json _kept;
    LogFunction _log;
    std::unique_ptr<ScriptedBackend::ScriptedServer> _server;
    std::unique_ptr<Platform::Net::SessionDirectoryServer> _directory;
};

} // namespace Vantrel::LocalServices
