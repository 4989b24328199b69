/*
 * Takes a dedicated server from loading its content to its exit code. Run does the start-up common
 * to both kinds of server, then serves the command line's level itself or passes on to
 * RunOrchestrated, which waits for a reservation. Both set the listen address and create the
 * orchestrator object before the race session, then step the engine at a fixed rate. After each
 * step the guard checks the players and the monitor follows the match, until a quit is requested
 * or a failure or time limit ends the loop.
 */
#include "app/server/ServerProgram.h"

#include "app/race/LevelObjectReport.h"
#include "app/race/RaceContent.h"
#include "app/race/RaceMonitor.h"
#include "app/race/RaceSession.h"
#include "app/race/StartupContent.h"
#include "app/server/DedicatedServerConfig.h"
#include "app/server/DeploymentSessions.h"
#include "app/server/ExpectedPlayersGuard.h"
#include "app/server/LocalOrchestrator.h"
#include "backend/orchestrator/OrchestratorServiceClient.h"
#include "data/tables/EnumTraits.h"
#include "level/UserLevelData.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConsoleText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Vantrel::App
{

namespace
{

// Each step advances game time by this much, however long it took to compute: 60 steps are one
// second of game time.
constexpr float FrameSeconds = 1.0f / 60.0f;
// Beyond the wait for the players to leave, how long the quit after the result may take.
constexpr float QuitMarginSeconds = 30.0f;

// Names, ids and error texts can come from outside the program; control characters are escaped
// before they reach the console.
std::string Shown(const std::string& text)
{
    return Platform::ConsoleText::EscapeControls(text);
}

} // namespace

ServerProgram::ServerProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content,
                             const DedicatedServerConfig& config, std::ostream& out, std::ostream& err)
    : _engine(engine), _content(content), _config(config), _out(out), _err(err)
{
}

int ServerProgram::Run()
{
    // Tested before any content is loaded. Having nothing to serve ends with 0, not with the
    // Refused code of a failed start.
    if (_config.IsStandalone() && _config.MapName().empty())
    {
        // Only a reservation names a level, and the stand-in's comes from the command line.
        _err << "No level to serve: -mapName names none, so the server has nothing to do\n";
        return 0;
    }
    Engine::Data::ModeType mode = Engine::Data::ModeType::Main;
    // Whatever goes wrong in this block is thrown, so each failure ends in the one message and the
    // Refused code below.
    try
    {
        RaceContent::LoadData();
        RaceContent::LoadThemes(_content);
        RaceContent::LoadRenderPipeline(_engine);
        // The start-up download rewrites the official level folder: it ends before a level is installed.
        if (const Engine::DownloadOutcome download = StartupContent::Download(_engine); !download.Succeeded)
        {
            throw std::runtime_error("the content download failed: " + download.Reason());
        }
        const std::vector<std::string> official = RaceContent::InstallOfficialLevels();
        // The session is registered in the deployment's session directory while it runs.
        if (std::string error;
            !DeploymentSessions::Apply(DeploymentSessions::FileIn(RaceContent::BuiltFolder()), error))
        {
            throw std::runtime_error(error);
        }
        // An orchestrated server's reservation names the level: the level scene checks it.
        if (_config.IsStandalone())
        {
            const std::string creator = _config.MapCreatorId();
            // An empty creator passes, because StandbyAnswer puts the official one in its place.
            if (!creator.empty() && creator != Engine::NetworkRoomInfo::OfficialCreatorId)
            {
                throw std::runtime_error("-mapCreatorId '" + Shown(creator) +
                                         "' names no official levels (only '" +
                                         Engine::NetworkRoomInfo::OfficialCreatorId + "' does)");
            }
            // Checked against the names just installed before the level is read, so a mistyped
            // name gets a message of its own.
            if (std::find(official.begin(), official.end(), _config.MapName()) == official.end())
            {
                throw std::runtime_error("there is no official level '" + Shown(_config.MapName()) + "'");
            }
            // The mode is only for the start-up line and the monitor; the room's own mode is set
            // by the orchestrator.
            mode = RaceContent::ReadInstalled(_config.MapName())->ModeType;
        }
    }
    catch (const std::exception& error)
    {
        _err << "The server cannot start: " << error.what() << "\n";
        return Refused;
    }
    // From here the two kinds of server part. An orchestrated one has had no level checked, and
    // the mode above is not passed on.
    if (!_config.IsStandalone())
    {
        return RunOrchestrated();
    }
    std::string players;
    for (const std::string& uid : _config.ExpectedPlayers)
    {
        players += (players.empty() ? "" : ", ") + Shown(uid);
    }
    _out << "Dedicated server on port " << _config.Port << ", level " << _config.MapName() << " ("
         << Engine::Data::EnumName(mode) << "), expecting " << (players.empty() ? "no players" : players)
         << (_config.BotsEnabled() ? ", bots in the empty seats" : "") << "\n"
         << std::flush;

    RaceContent::UseLocalMapServices();
    // Set before the session is created, since the launcher opens it on this address.
    Engine::NetworkConnectionSettings::Instance().SetAddress(
        Platform::Net::NetAddress{_config.ListenAddress, _config.Port});
    Platform::GameObject& orchestratorObject = Platform::GameObject::Create("OrchestratorServiceClient");
    // The object has to outlive scene loads: its Update may still be waiting for the game manager
    // to write the room.
    Platform::Object::DontDestroyOnLoad(&orchestratorObject);
    LocalOrchestrator& orchestrator = orchestratorObject.AddComponent<LocalOrchestrator>();
    // Handed over before the first step, so the reservation is waiting when Update first runs.
    orchestrator.Standby(LocalOrchestrator::StandbyAnswer(_config));
    // The launcher opens the dedicated server's session at its start.
    RaceSession session;
    RaceMonitor monitor(_out, mode);
    std::optional<LevelObjectReport> objects;
    if (_config.ReportObjects)
    {
        objects.emplace(_out);
    }
    // Declared after the session and so destroyed before it: the guard takes its callbacks off the
    // runner while the session object still exists.
    ExpectedPlayersGuard guard(_config.ExpectedPlayers, _err);

    // A quit wait of 60 seconds gives a limit of 90.
    const float quitLimit =
        Engine::InGameRaceResultSyncManager::QuitWaitSecondsFromCommandLine() + QuitMarginSeconds;
    // Wake-up times count from this moment, not from the previous frame: the step after 60 frames
    // is due one second in. After a slow frame the next ones do not sleep until the loop has
    // caught up.
    const auto begin = std::chrono::steady_clock::now();
    float gameTime = 0.0f;
    std::optional<float> overAt;
    while (!Platform::Application::IsQuitRequested())
    {
        // Clients run in real time: so does their server.
        std::this_thread::sleep_until(begin + std::chrono::duration<double>(gameTime));
        _engine.Step(FrameSeconds);
        gameTime += FrameSeconds;
        monitor.Update(gameTime);
        // Runs after the step, so a record changed in this frame is checked in this frame.
        guard.Check();
        // The launcher keeps a failed start as text, so it has to be asked for; without this the
        // loop would run on with no session to join.
        if (const Engine::SessionLauncher* launcher = Engine::SessionLauncher::Instance();
            launcher != nullptr && !launcher->StartError().empty())
        {
            _err << "The server cannot serve on " << Shown(_config.ListenAddress) << ":" << _config.Port
                 << ": " << Shown(launcher->StartError()) << "\n";
            return Refused;
        }
        // Only the first frame that finds the match over sets the time; later frames must not push
        // the quit limit back.
        if (monitor.IsOver() && !overAt)
        {
            overAt = gameTime;
        }
        // The monitor has one time-out for both phases; IsRacing tells whether the match had begun
        // and so picks the message.
        if (monitor.IsTimedOut())
        {
            _err << "The match was given up: "
                 << (monitor.IsRacing() ? "it did not reach its result" : "its players did not all join")
                 << "\n";
            return Unfinished;
        }
        // With the match over at 200 seconds and a limit of 90, the server gives up once game time
        // passes 290.
        if (overAt && gameTime - *overAt > quitLimit)
        {
            _err << "The match ended, but the server did not quit within " << static_cast<int>(quitLimit)
                 << " seconds\n";
            return Unfinished;
        }
    }
    // The loop was left by a quit request, so the result is the application's own exit code.
    return Platform::Application::ExitCode();
}

// Serves like the standalone loop, but the level and the players are known only once the
// orchestrator reserves the server. Until then it steps the engine with an empty guest list and no
// monitor.
int ServerProgram::RunOrchestrated()
{
    _out << "Dedicated server " << Shown(_config.ServerId()) << " on port " << _config.Port
         << ", standing by for the orchestrator" << (_config.BotsEnabled() ? ", bots in the empty seats" : "")
         << "\n"
         << std::flush;
    RaceContent::UseLocalMapServices();
    Engine::NetworkConnectionSettings::Instance().SetAddress(
        Platform::Net::NetAddress{_config.ListenAddress, _config.Port});
    Platform::GameObject& orchestratorObject = Platform::GameObject::Create("OrchestratorServiceClient");
    Platform::Object::DontDestroyOnLoad(&orchestratorObject);
    Engine::OrchestratorServiceClient& orchestrator =
        orchestratorObject.AddComponent<Engine::OrchestratorServiceClient>();
    // An address on the command line wins over the deployment file's. If the file gives none
    // either, no address is set here.
    if (_config.OrchestratorAddress.empty())
    {
        // The deployment's orchestrator, where the command line names none.
        if (const std::string deployed = DeploymentSessions::OrchestratorAddress(
                DeploymentSessions::FileIn(RaceContent::BuiltFolder()));
            !deployed.empty())
        {
            orchestrator.SetAddress(deployed);
        }
    }
    RaceSession session;
    // Nobody is let in before the reservation names its players.
    ExpectedPlayersGuard guard({}, _err);
    // Stays empty until the reservation. The time limits below depend on it, so a server standing
    // by can wait as long as it takes.
    std::optional<RaceMonitor> monitor;
    std::optional<LevelObjectReport> objects;
    if (_config.ReportObjects)
    {
        objects.emplace(_out);
    }

    const float quitLimit =
        Engine::InGameRaceResultSyncManager::QuitWaitSecondsFromCommandLine() + QuitMarginSeconds;
    const auto begin = std::chrono::steady_clock::now();
    float gameTime = 0.0f;
    std::optional<float> reservedAt;
    std::optional<float> overAt;
    while (!Platform::Application::IsQuitRequested())
    {
        std::this_thread::sleep_until(begin + std::chrono::duration<double>(gameTime));
        _engine.Step(FrameSeconds);
        gameTime += FrameSeconds;
        // Runs once, in the first frame with a player list; reservedAt then blocks it, so a later
        // change to the list is not picked up here.
        if (!reservedAt && orchestrator.Players() != nullptr)
        {
            reservedAt = gameTime;
            std::vector<std::string> uids;
            std::string shown;
            for (const commons::PlayerEntry& player : *orchestrator.Players())
            {
                uids.push_back(player.userid());
                shown += (shown.empty() ? "" : ", ") + Shown(player.userid());
            }
            // Replaces the empty list the guard began with. Joins handled in earlier steps were
            // refused; the named players can be admitted from the next step on.
            guard.Expect(uids);
            // Stays Main for a level of another creator or one that cannot be read; only the
            // printed line and the monitor use it.
            Engine::Data::ModeType mode = Engine::Data::ModeType::Main;
            try
            {
                if (orchestrator.MapCreatorId() == Engine::NetworkRoomInfo::OfficialCreatorId)
                {
                    mode = RaceContent::ReadInstalled(orchestrator.MapName())->ModeType;
                }
            }
            catch (const std::exception&)
            {
                // A level that is not there: the level scene fails the match and reports it.
            }
            _out << "Reserved for level " << Shown(orchestrator.MapName()) << " ("
                 << Engine::Data::EnumName(mode) << "), expecting " << (shown.empty() ? "no players" : shown)
                 << "\n"
                 << std::flush;
            // The wait for the players to join counts from the reservation.
            monitor.emplace(_out, mode);
        }
        // Placed before the monitor test so that it also runs while standing by: this call hooks
        // the guard to the runner, and early joins would otherwise not reach it.
        guard.Check();
        if (!monitor)
        {
            continue;
        }
        // The monitor gets time since the reservation: reserved at 300 seconds, it is told 10 when
        // game time is 310, and 0 in its first update.
        monitor->Update(gameTime - *reservedAt);
        if (monitor->IsOver() && !overAt)
        {
            // Kept in game time, not in the monitor's time, because the quit limit below is
            // measured against gameTime.
            overAt = gameTime;
        }
        if (monitor->IsTimedOut())
        {
            _err << "The match was given up: "
                 << (monitor->IsRacing() ? "it did not reach its result" : "its players did not all join")
                 << "\n";
            return Unfinished;
        }
        // Catches a match that ended without the quit request that should follow; without it the
        // loop would have no end.
        if (overAt && gameTime - *overAt > quitLimit)
        {
            _err << "The match ended, but the server did not quit within " << static_cast<int>(quitLimit)
                 << " seconds\n";
            return Unfinished;
        }
    }
    return Platform::Application::ExitCode();
}

} // namespace Vantrel::App
