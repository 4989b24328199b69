#pragma once

// The dedicated server's settings, service endpoints and orchestrator client as a test gives them.

#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class FakeServerConfig final : public IDedicatedServerConfig
{
public:
    // Getters read these fields on each call, so a test sets them before the launcher starts.
    std::string serverType;
    std::string mapCreatorId = "Vantrel";
    std::string mapName = "Tower";
    bool botsEnabled = false;
    bool difficultyAsNickname = false;
    // Session name and region are fixed; client peers must join with the same two values.
    std::string SessionName() const override { return "server-7"; }
    Engine::Stage Stage() const override { return Engine::Stage::Prod; }
    std::string Region() const override { return "asia"; }
    std::string MapCreatorId() const override { return mapCreatorId; }
    std::string MapName() const override { return mapName; }
    std::string ServerType() const override { return serverType; }
    bool BotsEnabled() const override { return botsEnabled; }
    bool DifficultyAsNickname() const override { return difficultyAsNickname; }
};

class DedicatedEndpoints final : public IVTServiceEndpointFactory
{
public:
    Engine::Stage stage = Engine::Stage::Unknown;
    std::string region;
    // Counts the calls, so a test can tell one initialisation from a repeated one.
    int initialised = 0;
    Engine::Stage CurrentStage() const override { return stage; }
    void SetCurrentStage(Engine::Stage s) override { stage = s; }
    std::string CurrentRegion() const override { return region; }
    void SetCurrentRegion(const std::string& r) override { region = r; }
    std::string GetServerStatusUrl() const override { return {}; }
    void InitServiceClients() override { ++initialised; }
};

// The reserved players, none until the test reserves the match.
class ReservingOrchestrator final : public IOrchestratorServiceClient
{
public:
    std::optional<std::vector<commons::PlayerEntry>> players;
    // Null means no reservation yet, which differs from a reservation with an empty list. The
    // pointer refers to the member itself and is invalid once the optional is reset.
    const std::vector<commons::PlayerEntry>* Players() const override
    {
        return players ? &*players : nullptr;
    }
};

} // namespace Vantrel::Engine::Testing
