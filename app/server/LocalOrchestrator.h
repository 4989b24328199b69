#pragma once

#include "definition/orchestrator.pb.h"
#include "framework/tools/DedicatedServerLifecycle.h"
#include "framework/tools/ILifecycleReporter.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "modes/sync/IMatchResultReporter.h"
#include "platform/engine/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::App
{

class DedicatedServerConfig;

// The dedicated server's orchestrator until the orchestrator client comes: it answers the standby request
// from the server's own command line (the level of "-mapCreatorId"/"-mapName", the players of "-players",
// each reserved with the local account's runners and deck) and applies the answer as the orchestrator client
// does: the reserved players first, then, once the session's game manager is live, the room with its level.
// It keeps the lifecycle the match reports (nothing is waiting to be sent: there is no service to send to)
// and answers a match report with an entry of no rewards for every reported user id. One per process: it is
// the process's orchestrator client and match reporter while it lives.
class LocalOrchestrator final : public Platform::Behaviour,
                                public Engine::IOrchestratorServiceClient,
                                public Core::ILifecycleReporter,
                                public Engine::IMatchResultReporter
{
public:
    // The server id of a server started without a session name.
    static constexpr const char* DefaultServerId = "vantrel-server";

    // The answer the orchestrator would give a server reserved for this command line.
    static orchestrator::StandbyResponse StandbyAnswer(const DedicatedServerConfig& config);
    // A player reserved with the local account's runners (its first runner selected) and its deck.
    static commons::PlayerEntry ExpectedPlayer(const std::string& uid);

    // Takes the standby answer; applied from the next frame on.
    void Standby(orchestrator::StandbyResponse answer);

    Core::DedicatedServerLifecycle Lifecycle() const { return _lifecycle; }
    // The room has been written into the session's game manager.
    bool IsRoomApplied() const { return _roomApplied; }

    // IOrchestratorServiceClient
    const std::vector<commons::PlayerEntry>* Players() const override;
    // ILifecycleReporter
    void UpdateLifecycle(Core::DedicatedServerLifecycle lifecycle) override;
    bool ShouldReportUpdatedLifecycle() const override { return false; }
    bool IsReporting() const override { return false; }
    // IMatchResultReporter
    Platform::Task<orchestrator::ReportMatchResultResponse>
    ReportResultInTask(bool commit, std::vector<std::string> uidsToReward) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<orchestrator::StandbyResponse> _pending;
    std::optional<std::vector<commons::PlayerEntry>> _players;
    Core::DedicatedServerLifecycle _lifecycle = Core::DedicatedServerLifecycle::LifecycleUnknown;
    bool _roomApplied = false;
};

} // namespace Vantrel::App
