/*
 * Keeps a headless game server in touch with the orchestrator over gRPC: it polls for a
 * reservation, streams lifecycle states and sends the match report. Update drives FrameStep, which
 * runs at most one lifecycle stream and one standby call at a time, and the two Watch coroutines
 * clear the flags that hold the next one back. An accepted standby answer fills _players, which
 * ends the polling and feeds both the lifecycle snapshots and the match report. UpdateLifecycle
 * sends nothing itself but raises a flag that the stream's loop reads on its next tick. The object
 * can be destroyed during an await, so coroutines that need it afterwards hold a Ref and look it
 * up again.
 */
#include "backend/orchestrator/OrchestratorServiceClient.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/grpc/CallOptions.h"
#include "backend/grpc/ChannelSettings.h"
#include "backend/grpc/ClientStream.h"
#include "backend/grpc/DuplexCall.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/UnaryCall.h"
#include "backend/orchestrator/MatchReport.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "protocol/MessageText.h"
#include "session/game/GameManager.h"

#include <grpc/grpc.h>
#include <grpc/support/log.h>

#include <exception>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

using Lifecycle = Core::DedicatedServerLifecycle;
using Platform::Task;

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, so callers
// test it first or take it inside a catch block.
std::string TextOf(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "an unknown error";
    }
}

// Sets the deadline alone; the other options keep their defaults.
CallOptions UnaryOptions(std::chrono::milliseconds deadline)
{
    CallOptions options;
    options.Deadline = deadline;
    return options;
}

} // namespace

// Null both when no instance is registered and when the registered one is another implementation.
OrchestratorServiceClient* OrchestratorServiceClient::Current()
{
    return dynamic_cast<OrchestratorServiceClient*>(IOrchestratorServiceClient::Instance());
}

void OrchestratorServiceClient::Awake()
{
    IOrchestratorServiceClient::SetInstance(this);
    IMatchResultReporter::SetInstance(this);
    Init();
}

void OrchestratorServiceClient::OnDestroy()
{
    // Ends the waits that hold this token: the tick delay of the lifecycle run and ApplyRoom's
    // wait for the game.
    _life.Cancel();
    // Another object may have registered itself since Awake; the comparison keeps this one from
    // clearing that registration.
    if (IOrchestratorServiceClient::Instance() == this)
    {
        IOrchestratorServiceClient::SetInstance(nullptr);
    }
    if (IMatchResultReporter::Instance() == this)
    {
        IMatchResultReporter::SetInstance(nullptr);
    }
}

// Settles address and certificate separately, each from the first source that has it: the server's
// config, then the endpoint factory, then the value the member already holds.
void OrchestratorServiceClient::Init()
{
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    const IDedicatedServerConfig* config = IDedicatedServerConfig::Instance();
    auto* factory = dynamic_cast<VTServiceEndpointFactory*>(IVTServiceEndpointFactory::Instance());
    std::string address = config != nullptr ? config->OrchestratorServiceAddress() : std::string();
    std::string cert = config != nullptr ? config->OrchestratorServiceCert() : std::string();
    // A throw while the address is looked up skips the factory's certificate as well. Whatever was
    // found before the throw is still used below.
    try
    {
        if (address.empty() && factory != nullptr)
        {
            address = factory->OrchestratorServiceEndpoint();
        }
        if (cert.empty() && factory != nullptr)
        {
            cert = factory->OrchestratorServiceCert();
        }
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("The deployment names no orchestrator: ") + error.what());
    }
    // An empty result must not overwrite the member, which may already hold a usable value.
    if (!address.empty())
    {
        _orchestratorServiceAddress = address;
    }
    if (!cert.empty())
    {
        _orchestratorServiceCert = cert;
    }
    Platform::Debug::Log("using orchestrator service address: " + _orchestratorServiceAddress);
    Platform::Debug::Log("using orchestrator service cert: " + _orchestratorServiceCert);
    // Both switches act on gRPC for the whole process, not just on this client's calls.
    if (config != nullptr && config->VerboseTransport())
    {
        gpr_set_log_verbosity(GPR_LOG_SEVERITY_DEBUG);
        grpc_tracer_set_enabled("all", 1);
    }
    ChannelSettings settings;
    // 24 * 30 hours is 720 hours, or 30 days.
    settings.ConnectionIdleTime = std::chrono::hours(24 * 30);
    settings.PingInterval = std::chrono::seconds(20);
    settings.PingTimeout = std::chrono::seconds(20);
    ChannelSettings::Init(settings);
}

void OrchestratorServiceClient::SetAddress(const std::string& address)
{
    _orchestratorServiceAddress = address;
    Platform::Debug::Log("using orchestrator service address: " + address);
}

// Once an id is set here, FrameStep no longer looks for one in the config. A stream that is
// already live is not interrupted: the restart flag waits until that run has ended.
void OrchestratorServiceClient::SetServerId(const std::string& serverId)
{
    _serverId = serverId;
    Platform::Debug::Log("using server id: " + serverId);
    _shouldGetServerId = false;
    _shouldRestartLifecycleReportingTask = true;
}

// The old state must be read before it is overwritten, and the new one is stored before the flag
// goes up. Two updates within one tick leave just the later one to be sent.
void OrchestratorServiceClient::UpdateLifecycle(Lifecycle lifecycle)
{
    Platform::Debug::Log("Updating lifecycle: " + Core::LifecycleName(lifecycle));
    _prevLifecycle = _currentLifecycle.load();
    _currentLifecycle = lifecycle;
    _shouldReportUpdatedLifecycle = true;
}

// Points into the member, so it must not be kept beyond a change of the reservation. A reservation
// without players gives an empty list, not null.
const std::vector<commons::PlayerEntry>* OrchestratorServiceClient::Players() const
{
    return _players ? &*_players : nullptr;
}

bool OrchestratorServiceClient::HoldsReservation() const
{
    return _players.has_value();
}

void OrchestratorServiceClient::Update()
{
    FrameStep();
}

void OrchestratorServiceClient::FrameStep()
{
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    // Until an id is known neither the stream nor the polling starts, so their requests do not go
    // out without one.
    if (_shouldGetServerId)
    {
        const IDedicatedServerConfig* config = IDedicatedServerConfig::Instance();
        if (config == nullptr || config->ServerId().empty())
        {
            return;
        }
        _hostId = config->HostId();
        SetServerId(config->ServerId());
    }
    const float now = Platform::Time::UnscaledTime();
    // The first run starts at once. Later runs wait LifecycleTickSeconds from the end of the last,
    // so a stream that fails immediately is not reopened every frame.
    if (_shouldRestartLifecycleReportingTask && !_lifecycleRunLive &&
        (!_lifecycleRunEnded || now - _lifecycleRunEndTime >= LifecycleTickSeconds))
    {
        // The flags change before the task starts: if it ended before Forget returned, its watcher
        // would already have asked for a restart, and clearing the flag afterwards would lose that
        // request.
        _shouldRestartLifecycleReportingTask = false;
        _lifecycleRunLive = true;
        WatchLifecycleRun(ReportDedicatedServerLifecycleInTask()).Forget();
    }
    // The interval counts from the start of the last call, not its end. With an interval of 5
    // seconds, a call that takes 7 is followed by the next one on the first frame after it ends.
    if (!HoldsReservation() && !_standbyInFlight &&
        (!_standbyAsked || now - _lastStandbyTime >= _standbyInterval))
    {
        _standbyAsked = true;
        _lastStandbyTime = now;
        _standbyInFlight = true;
        WatchStandby(StandbyInTask()).Forget();
    }
}

// Waits for one lifecycle run and decides whether another follows. A failed or cancelled run asks
// for a restart. A normal return does not, because the run returns normally only after Terminated
// was written and the stream was closed.
Task<void> OrchestratorServiceClient::WatchLifecycleRun(Task<void> run)
{
    Platform::Ref<OrchestratorServiceClient> self(this);
    std::exception_ptr failure;
    try
    {
        co_await run;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The object may have been destroyed during the run; then there is no state to update and
    // nothing to restart.
    OrchestratorServiceClient* client = self.Get();
    if (client == nullptr)
    {
        co_return;
    }
    client->_lifecycleRunLive = false;
    client->_lifecycleRunEnded = true;
    // FrameStep measures the pause before the next run from this moment, on the same unscaled
    // clock.
    client->_lifecycleRunEndTime = Platform::Time::UnscaledTime();
    Platform::Debug::Log("ReportDedicatedServerLifecycleInTask returned:");
    if (failure && DuplexCall::IsCancellation(failure))
    {
        Platform::Debug::LogError("ReportDedicatedServerLifecycleInTask was canceled.");
        client->_shouldRestartLifecycleReportingTask = true;
    }
    else if (failure)
    {
        Platform::Debug::LogError("ReportDedicatedServerLifecycleInTask encountered an error: " +
                                  TextOf(failure));
        client->_shouldRestartLifecycleReportingTask = true;
    }
    else
    {
        Platform::Debug::Log("ReportDedicatedServerLifecycleInTask result: RanToCompletion");
    }
}

// StandbyInTask handles the failures of the call itself, so the ones logged here come from outside
// its try block.
Task<void> OrchestratorServiceClient::WatchStandby(Task<void> standby)
{
    Platform::Ref<OrchestratorServiceClient> self(this);
    std::exception_ptr failure;
    try
    {
        co_await standby;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (OrchestratorServiceClient* client = self.Get())
    {
        // Must be cleared after success and failure alike; left set, it would stop the polling for
        // good.
        client->_standbyInFlight = false;
    }
    if (failure && DuplexCall::IsCancellation(failure))
    {
        Platform::Debug::LogError("StandbyInTask was canceled.");
    }
    else if (failure)
    {
        Platform::Debug::LogError("StandbyInTask encountered an error: " + TextOf(failure));
    }
}

// Asks once whether this server has been reserved. A failed call is logged as a warning and the
// task still ends normally, so the next poll is simply the retry.
Task<void> OrchestratorServiceClient::StandbyInTask()
{
    Platform::Ref<OrchestratorServiceClient> self(this);
    // Copied before the first await, so the call does not read members of an object that may be
    // gone by then.
    const std::string address = _orchestratorServiceAddress;
    const std::string cert = _orchestratorServiceCert;
    orchestrator::StandbyRequest request;
    request.set_serverid(_serverId);
    const CallOptions options = UnaryOptions(_callDeadline);
    std::optional<orchestrator::StandbyResponse> answer;
    try
    {
        Task<std::shared_ptr<grpc::Channel>> opening = GrpcUtils::GetChannel(address, cert);
        std::shared_ptr<grpc::Channel> channel = co_await opening;
        Task<std::unique_ptr<orchestrator::StandbyResponse>> call =
            UnaryCall::Call<orchestrator::StandbyResponse>(channel, StandbyPath, request, options);
        std::unique_ptr<orchestrator::StandbyResponse> response = co_await call;
        if (response == nullptr)
        {
            Platform::Debug::LogWarning("Standby returned with null result");
        }
        else
        {
            answer = std::move(*response);
        }
    }
    catch (...)
    {
        const std::exception_ptr failure = std::current_exception();
        if (DuplexCall::IsCancellation(failure))
        {
            Platform::Debug::LogWarning("Standby was canceled.");
        }
        else
        {
            Platform::Debug::LogWarning("Standby encountered an error: " + TextOf(failure));
        }
    }
    // Covers both a destroyed object and a call that brought no answer.
    OrchestratorServiceClient* client = self.Get();
    if (client == nullptr || !answer)
    {
        co_return;
    }
    // Not awaited, so the poll does not stay in flight while the room waits for the game. The
    // reservation is still recorded by the time this call returns, because HandleStandbyResponse
    // stores the players before it hands back its task; FrameStep therefore sees it before it
    // could poll again.
    client->HandleStandbyResponse(std::move(answer)).Forget();
}

// The server id doubles as the room name. Modes other than time attack and daily puzzle count as
// Matchmake, so HostJoin never comes out of a standby answer.
NetworkRoomInfo OrchestratorServiceClient::RoomOf(const orchestrator::StandbyResponse& response)
{
    NetworkRoomInfo room{};
    room.MatchmakeId = response.matchmakeid();
    room.Region = response.region();
    room.RoomName = response.serverid();
    room.MapCreatorId = response.mapcreatorid();
    room.MapName = response.mapname();
    room.MatchType = response.matchmode() == commons::TIMEATTACK     ? MatchType::TimeAttack
                     : response.matchmode() == commons::DAILY_PUZZLE ? MatchType::DailyPuzzle
                                                                     : MatchType::Matchmake;
    room.Mode = Data::ModeType::Main;
    room.LobbySessionState = LobbySessionState::None;
    room.MapCreatorTag = "";
    return room;
}

// Not a coroutine itself: it runs to the end on the call, and just the returned ApplyRoom task
// waits. Adding a co_await here would change when the reservation becomes visible to FrameStep.
Task<void>
OrchestratorServiceClient::HandleStandbyResponse(std::optional<orchestrator::StandbyResponse> response)
{
    const Lifecycle current = _currentLifecycle;
    // A server that is already Reserved or Active ignores a further RESERVED answer, so a late one
    // cannot replace the players of a match in progress.
    if (!response || response->lifecycle() != orchestrator::RESERVED || current == Lifecycle::Reserved ||
        current == Lifecycle::Active)
    {
        return Task<void>::CompletedTask();
    }
    // Set directly, not through UpdateLifecycle, so the reservation raises no report of its own.
    // The next report that goes out carries the players and ids stored here.
    _prevLifecycle = current;
    _currentLifecycle = Lifecycle::Reserved;
    _players.emplace(response->players().begin(), response->players().end());
    Core::DebugPrint::Log(
        kLogTag, "Standby response received. Lifecycle: " + Core::LifecycleName(Lifecycle::Reserved) +
                     " | Players: " + std::to_string(_players->size()));
    for (const commons::PlayerEntry& player : *_players)
    {
        Core::DebugPrint::Log(kLogTag, "Standby Player: " + Commons::MessageText::ToJson(player));
    }
    NetworkRoomInfo room = RoomOf(*response);
    // Kept beyond this answer because Snapshot sends all three, and the match report needs the
    // map's creator and name.
    _matchmakeId = response->matchmakeid();
    _mapCreatorId = response->mapcreatorid();
    _mapName = response->mapname();
    Platform::Debug::Log("Wait for GameManager to sync all player info...");
    return ApplyRoom(room);
}

// The room is taken by value since the wait outlives the caller's local. After the await the code
// touches the game and its own parameter but no member, so it needs no Ref to this object.
Task<void> OrchestratorServiceClient::ApplyRoom(NetworkRoomInfo room)
{
    Task<void> live = Platform::WaitUntil(
        []
        {
            GameManager* game = GameManager::Instance();
            return game != nullptr && game->HasState();
        },
        _life.Token());
    co_await live;
    // Relies on the condition just waited for: a game that exists and has its state.
    GameManager::Instance()->RoomInfo = room;
}

// Carries the full state each time, not a change, so a message on a new stream stands on its own
// without those sent before.
orchestrator::ReportDedicatedServerLifecycleRequest OrchestratorServiceClient::Snapshot() const
{
    orchestrator::ReportDedicatedServerLifecycleRequest request;
    // The cast needs both lifecycle enums to use the same numbers. The stream's loop casts the
    // value back and compares it with the current state, so a mismatch would disturb that too.
    request.set_lifecycle(static_cast<orchestrator::DedicatedServerLifecycle>(_currentLifecycle.load()));
    request.set_serverid(_serverId);
    request.set_hostid(_hostId);
    request.set_matchmakeid(_matchmakeId);
    request.set_mapcreatorid(_mapCreatorId);
    request.set_mapname(_mapName);
    if (_players)
    {
        for (const commons::PlayerEntry& player : *_players)
        {
            *request.add_players() = player;
        }
    }
    return request;
}

// One run owns one client stream and writes a snapshot whenever a state is pending. It ends
// normally after Terminated and by exception otherwise. The address is read at the start, so a
// changed one takes effect with the next run.
Task<void> OrchestratorServiceClient::ReportDedicatedServerLifecycleInTask()
{
    Platform::Ref<OrchestratorServiceClient> self(this);
    // A copy of the token, still usable in the throws below when the object itself is gone.
    const Platform::CancellationToken life = _life.Token();
    Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_orchestratorServiceAddress, _orchestratorServiceCert);
    std::shared_ptr<grpc::Channel> channel = co_await opening;
    ClientStream<orchestrator::ReportDedicatedServerLifecycleRequest, orchestrator::Response> stream(
        channel, LifecyclePath);
    while (true)
    {
        Task<void> tick = Platform::Delay(LifecycleTickSeconds, Platform::DelayType::UnscaledDeltaTime, life);
        co_await tick;
        OrchestratorServiceClient* client = self.Get();
        if (client == nullptr)
        {
            // Ends the run for a destroyed object; its watcher then finds no object and returns
            // quietly.
            throw Platform::OperationCanceledException(life);
        }
        if (client->_isReporting || !client->_shouldReportUpdatedLifecycle)
        {
            continue;
        }
        client->_isReporting = true;
        // The pending flag stays up, so the state is held back until there is an id and not
        // dropped.
        if (client->_serverId.empty())
        {
            client->_isReporting = false;
            continue;
        }
        const orchestrator::ReportDedicatedServerLifecycleRequest snapshot = client->Snapshot();
        // Taken from the message, not from the member, which UpdateLifecycle may change while the
        // write is awaited.
        const Lifecycle written = static_cast<Lifecycle>(snapshot.lifecycle());
        Task<void> write = stream.Write(snapshot);
        std::exception_ptr failure;
        try
        {
            co_await write;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Looked up again because the write was an await; the pointer from before it may be stale.
        client = self.Get();
        if (client == nullptr)
        {
            throw Platform::OperationCanceledException(life);
        }
        if (failure)
        {
            // The write's state stays pending: the next run writes the current one.
            client->_isReporting = false;
            client->_prevLifecycle = Lifecycle::LifecycleUnknown;
            if (DuplexCall::IsCancellation(failure))
            {
                Platform::Debug::LogError("ReportDedicatedServerLifecycle was canceled : " + TextOf(failure));
            }
            else
            {
                Platform::Debug::LogError("ReportDedicatedServerLifecycle encountered an error: " +
                                          TextOf(failure));
            }
            // Leaves the loop and gives up this stream. WatchLifecycleRun then asks for a new run,
            // which opens another.
            std::rethrow_exception(failure);
        }
        Platform::Debug::Log("ReportDedicatedServerLifecycle was completed successfully.");
        // Clears the flag only if nothing newer came in. If Reserved is being written when
        // UpdateLifecycle(Active) arrives, the two differ, the flag stays up and the next tick
        // sends Active.
        if (client->_currentLifecycle == written)
        {
            client->_shouldReportUpdatedLifecycle = false;
        }
        // The stream is closed only once Terminated was written and no other state is pending; in
        // all other cases the loop goes on with the same stream.
        if (written != Lifecycle::Terminated || client->_shouldReportUpdatedLifecycle)
        {
            client->_isReporting = false;
            continue;
        }
        // The quit waits while the report is under way: it covers the stream's answer too.
        Platform::Debug::LogWarning("Instance lifecycle terminated. Finishing stream");
        Task<std::unique_ptr<orchestrator::Response>> ending = stream.CompleteAndAnswer();
        std::exception_ptr endFailure;
        std::unique_ptr<orchestrator::Response> answer;
        try
        {
            answer = co_await ending;
        }
        catch (...)
        {
            endFailure = std::current_exception();
        }
        // Done before the rethrow below, so a failed ending does not leave the report marked as
        // under way, which would make later runs skip their ticks.
        if (OrchestratorServiceClient* alive = self.Get())
        {
            alive->_isReporting = false;
        }
        if (endFailure)
        {
            std::rethrow_exception(endFailure);
        }
        Platform::Debug::LogWarning(answer ? Commons::MessageText::ToJson(*answer) : std::string("{}"));
        co_return;
    }
}

// Sends the match report and returns the orchestrator's answer. A failure reaches the caller as an
// exception, and the pending report is kept for a retry.
Task<orchestrator::ReportMatchResultResponse>
OrchestratorServiceClient::ReportResultInTask(bool commit, std::vector<std::string> uidsToReward)
{
    Platform::Ref<OrchestratorServiceClient> self(this);
    Platform::Debug::Log("Reporting match result");
    // A retry of a report that did not get through sends the request it sent, not one built anew.
    if (!_pendingReport || _pendingReport->Commit != commit || _pendingReport->Uids != uidsToReward)
    {
        _pendingReport =
            PendingReport{commit, uidsToReward,
                          MatchReport::Build(commit, uidsToReward, _mapCreatorId, _mapName, Players())};
    }
    // A copy, because _pendingReport may be replaced, or the whole object destroyed, while the
    // call is awaited.
    const orchestrator::ReportMatchResultRequest request = _pendingReport->Request;
    const std::string address = _orchestratorServiceAddress;
    const std::string cert = _orchestratorServiceCert;
    const CallOptions options = UnaryOptions(_callDeadline);
    std::unique_ptr<orchestrator::ReportMatchResultResponse> answer;
    try
    {
        Task<std::shared_ptr<grpc::Channel>> opening = GrpcUtils::GetChannel(address, cert);
        std::shared_ptr<grpc::Channel> channel = co_await opening;
        Task<std::unique_ptr<orchestrator::ReportMatchResultResponse>> call =
            UnaryCall::Call<orchestrator::ReportMatchResultResponse>(channel, ReportPath, request, options);
        answer = co_await call;
    }
    catch (...)
    {
        const std::exception_ptr failure = std::current_exception();
        if (DuplexCall::IsCancellation(failure))
        {
            Platform::Debug::LogError("setTask was canceled.");
        }
        else
        {
            Platform::Debug::LogError("setTask encountered an error: " + TextOf(failure));
        }
        std::rethrow_exception(failure);
    }
    // An OK status without a message counts as a failure too, so the pending report survives it.
    if (answer == nullptr)
    {
        Platform::Debug::LogError("setTask task returned with null result");
        throw std::runtime_error("the orchestrator answered the match report without a result");
    }
    if (OrchestratorServiceClient* client = self.Get())
    {
        // Dropped only now that an answer is in hand; the next report, even with equal arguments,
        // is built afresh.
        client->_pendingReport.reset();
    }
    co_return std::move(*answer);
}

} // namespace Vantrel::Engine
