#pragma once

#include "definition/common.pb.h"
#include "definition/orchestrator.pb.h"
#include "framework/tools/DedicatedServerLifecycle.h"
#include "framework/tools/ILifecycleReporter.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "modes/sync/IMatchResultReporter.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The dedicated server's client of the orchestrator service: it stands by until a match is reserved for it,
// reports each change of its lifecycle on one client stream, and reports the match's results. One per
// process, living for the whole process; it is the process's orchestrator client, lifecycle reporter and
// match reporter while it lives. Everything it does happens in the headless build only: in the client's
// build Init and the frame step return at once.
//
// The frame step takes the server and host id from the dedicated server's configuration (nothing is sent
// before there is a server id), starts the lifecycle stream (again after a run that failed or was
// cancelled), and asks for a reservation at most once per StandbyInterval while none is held. A lifecycle
// change is written at the stream's next one-second tick; its pending mark clears only when the write
// succeeded and the state written is still the current one, so a change made during a write, or a write
// that failed, is written by the next tick (a failed write ends the run: gRPC ends a client stream on a
// failed write). After Terminated has been written the stream is half-closed and its answer logged.
//
// Calls carry no metadata; the unary calls take CallDeadline, the stream none. Main thread.
class OrchestratorServiceClient final : public Platform::Behaviour,
                                        public IOrchestratorServiceClient,
                                        public Core::ILifecycleReporter,
                                        public IMatchResultReporter
{
public:
    using Lifecycle = Core::DedicatedServerLifecycle;

    static constexpr const char* kLogTag = "OrchestratorServiceClient";
    static constexpr const char* StandbyPath = "/orchestrator.Orchestrator/Standby";
    static constexpr const char* LifecyclePath = "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle";
    static constexpr const char* ReportPath = "/orchestrator.Orchestrator/ReportMatchResult";
    // Until Init runs: the local services' orchestrator and the development certificate.
    static constexpr const char* OrchestratorServiceAddressDefault = "http://127.0.0.1:8300";
    static constexpr const char* OrchestratorServiceCertDefault =
        "Assets/Cert/kalyx-prod/kalyx-orchestrator.txt";
    static constexpr float LifecycleTickSeconds = 1.0f;

    // The live client, or null.
    static OrchestratorServiceClient* Current();

    // Takes the endpoint and certificate (the dedicated server's configuration first, else the endpoint
    // factory's), turns on gRPC's full transport logging when the configuration asks for it, and writes the
    // connection settings (idle 30 days, pings every 20 s, 20 s for their answer).
    void Init() override;

    // Takes another orchestrator address (the deployment's, where neither the configuration nor an endpoint
    // factory names one).
    void SetAddress(const std::string& address);

    // ILifecycleReporter
    void UpdateLifecycle(Lifecycle lifecycle) override;
    bool ShouldReportUpdatedLifecycle() const override { return _shouldReportUpdatedLifecycle; }
    bool IsReporting() const override { return _isReporting; }

    // IOrchestratorServiceClient: the players of the reservation; null before it.
    const std::vector<commons::PlayerEntry>* Players() const override;

    // IMatchResultReporter: the report built from the match's state, sent once. A failed, cancelled or empty
    // answer fails the task (after its log line); a retry with the same uids sends the same request.
    Platform::Task<orchestrator::ReportMatchResultResponse>
    ReportResultInTask(bool commit, std::vector<std::string> uidsToReward) override;

    // Asks for a reservation and applies the answer (without awaiting the wait for the game manager).
    Platform::Task<void> StandbyInTask();
    // Applies a reservation: nothing for none, for an answer that reserves nothing, or while the server is
    // Reserved or Active. Else the state becomes Reserved (not flagged for reporting), the players and the
    // map are kept, and once the game manager is live the room description goes into it.
    Platform::Task<void> HandleStandbyResponse(std::optional<orchestrator::StandbyResponse> response);
    // One run of the lifecycle stream; ends after Terminated has been written and answered, and fails when
    // a write fails or the client goes.
    Platform::Task<void> ReportDedicatedServerLifecycleInTask();

    // The frame loop's step (Update runs it once a frame).
    void FrameStep();

    // The room description a reservation makes.
    static NetworkRoomInfo RoomOf(const orchestrator::StandbyResponse& response);
    // The snapshot the stream writes now.
    orchestrator::ReportDedicatedServerLifecycleRequest Snapshot() const;

    const std::string& ServerId() const { return _serverId; }
    void SetServerId(const std::string& serverId);
    const std::string& HostId() const { return _hostId; }
    const std::string& MapCreatorId() const { return _mapCreatorId; }
    const std::string& MapName() const { return _mapName; }
    std::string MapKey() const { return _mapCreatorId + "-" + _mapName; }
    Lifecycle CurrentLifecycle() const { return _currentLifecycle; }
    Lifecycle PreviousLifecycle() const { return _prevLifecycle; }
    const std::string& Address() const { return _orchestratorServiceAddress; }
    const std::string& Cert() const { return _orchestratorServiceCert; }

    float StandbyInterval() const { return _standbyInterval; }
    void SetStandbyInterval(float seconds) { _standbyInterval = seconds; }
    std::chrono::milliseconds CallDeadline() const { return _callDeadline; }
    void SetCallDeadline(std::chrono::milliseconds deadline) { _callDeadline = deadline; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The report last built, kept until it gets through, so that its retries send it unchanged.
    struct PendingReport
    {
        bool Commit = false;
        std::vector<std::string> Uids;
        orchestrator::ReportMatchResultRequest Request;
    };

    Platform::Task<void> WatchLifecycleRun(Platform::Task<void> run);
    Platform::Task<void> WatchStandby(Platform::Task<void> standby);
    Platform::Task<void> ApplyRoom(NetworkRoomInfo room);
    bool HoldsReservation() const;

    std::atomic<Lifecycle> _currentLifecycle{Lifecycle::LifecycleUnknown};
    std::atomic<Lifecycle> _prevLifecycle{Lifecycle::LifecycleUnknown};
    std::optional<std::vector<commons::PlayerEntry>> _players;
    std::atomic<bool> _isReporting{false};
    bool _shouldRestartLifecycleReportingTask = false;
    std::atomic<bool> _shouldReportUpdatedLifecycle{false};
    bool _shouldGetServerId = true;
    // A run of the lifecycle stream is under way; a run that ended is restarted a tick after its end.
    bool _lifecycleRunLive = false;
    bool _lifecycleRunEnded = false;
    float _lifecycleRunEndTime = 0.0f;
    std::optional<PendingReport> _pendingReport;
    bool _standbyInFlight = false;
    float _lastStandbyTime = 0.0f;
    bool _standbyAsked = false;
    float _standbyInterval = 1.0f;
    std::chrono::milliseconds _callDeadline = std::chrono::seconds(30);
    std::string _orchestratorServiceAddress = OrchestratorServiceAddressDefault;
    std::string _orchestratorServiceCert = OrchestratorServiceCertDefault;
    std::string _serverId;
    std::string _hostId;
    std::string _matchmakeId;
    std::string _mapCreatorId;
    std::string _mapName;
    // Cancelled when the client goes: the stream's tick and the wait for the game manager end with it.
    Platform::CancellationTokenSource _life;
};

} // namespace Vantrel::Engine
