#pragma once

#include "match/core/backend/IDedicatedServerConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vantrel::App
{

// Everything that differs from one dedicated server process to the next, read once from its command line:
// the session, region and stage it serves, the level, the orchestrator's address and certificate, the
// server type, the bot settings and the free-form session properties ("-P<name> <value>", an integer when
// the value is one, else a text). Beside those, our own two: the port the server listens on ("-port",
// default DefaultPort) and the user ids of the players it expects ("-players", comma-separated), which
// stand in for the orchestrator's answer until its client comes, and the address it listens on
// ("-listen-address", every interface by default). Absent options keep their defaults.
class DedicatedServerConfig final : public Engine::IDedicatedServerConfig
{
public:
    using SessionProperty = std::variant<std::int32_t, std::string>;
    static constexpr std::uint16_t DefaultPort = 27015;

    // Reads the process's command line. Throws std::invalid_argument for a "-stage" that names no stage,
    // a "-easy-bot-until-mmr" or "-normal-bot-until-mmr" that is no decimal number, a session property
    // given twice, a "-port" outside 1..65535, an empty "-players" or a user id in it that is empty, longer
    // than 64 bytes or holds a space, a comma, a colon or a byte outside printable ASCII; in the dedicated
    // server, a serving mode CheckServingMode refuses.
    static DedicatedServerConfig Resolve();

    bool Verbose = false;
    std::string Session;
    Engine::Stage DeploymentStage = Engine::Stage::Prod;
    std::string ServerRegion;
    std::string LevelCreatorId;
    std::string LevelName;
    std::string OrchestratorAddress;
    std::string OrchestratorCert;
    // "-server-id" and "-host-id": this process's identity towards the orchestrator.
    std::string Server;
    std::string Host;
    std::string FrontendCert;
    std::string FrontendAddress;
    std::string Type;
    bool Bots = false;
    bool BotDifficultyAsNickname = false;
    float EasyBotUntilMmr = 0.0f;
    float NormalBotUntilMmr = 0.0f;
    std::vector<std::pair<std::string, SessionProperty>> SessionProperties;
    std::uint16_t Port = DefaultPort;
    // The address the server listens on ("-listen-address"): every interface by default.
    std::string ListenAddress = "0.0.0.0";
    std::vector<std::string> ExpectedPlayers;
    // Print every level object's state at each round's countdown ("-report-objects true").
    bool ReportObjects = false;

    std::string SessionName() const override { return Session; }
    Engine::Stage Stage() const override { return DeploymentStage; }
    std::string Region() const override { return ServerRegion; }
    std::string MapCreatorId() const override { return LevelCreatorId; }
    std::string MapName() const override { return LevelName; }
    std::string ServerType() const override { return Type; }
    bool BotsEnabled() const override { return Bots; }
    bool DifficultyAsNickname() const override { return BotDifficultyAsNickname; }
    std::string FrontendServiceAddress() const override { return FrontendAddress; }
    std::string FrontendServiceCert() const override { return FrontendCert; }
    std::string OrchestratorServiceAddress() const override { return OrchestratorAddress; }
    std::string OrchestratorServiceCert() const override { return OrchestratorCert; }
    std::string ServerId() const override { return Server; }
    std::string HostId() const override { return Host; }
    bool VerboseTransport() const override { return Verbose; }

    // "-players" selects the standalone server, which takes its reservation from its own command line;
    // without it the server stands by for the orchestrator.
    bool IsStandalone() const { return !ExpectedPlayers.empty(); }
    // The dedicated server's choice between the two: refuses (std::invalid_argument, naming the option)
    // "-orchestrator-address" beside "-players", and, without "-players", a missing "-server-id" or a
    // "-session" other than it; names an orchestrated server's session by its id.
    void CheckServingMode();

    // "[DedicatedServerConfig]: SessionName=<name>, Region=<region>, SessionProperties=<name>=<value>, ...]"
    std::string ToString() const;
};

} // namespace Vantrel::App
