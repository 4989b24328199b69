/*
 * Runs several session launchers in one process and records what each one reports. A test takes a
 * journal, builds launch arguments around it, adds a launcher component and steps the engine until
 * the launch ends. The callbacks in the arguments write to that launcher's own journal, while
 * popup messages and scene switches collect in lists shared by the whole fixture. Connection
 * settings and the popup opener belong to the process, so SetUp takes them over and TearDown gives
 * them back.
 */
#pragma once

#include "framework/tools/AnnouncementPopup.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/SessionPrefabs.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/teams/TeamManager.h"
#include "tests/session/support/SessionTestSupport.h"

#include <deque>
#include <map>

namespace Vantrel::Engine::Testing
{

// What one launcher reported through the callbacks of its arguments.
struct LaunchJournal
{
    // Counts calls of OnSpawnWorld, including those that were told to spawn no team manager.
    int worldSpawns = 0;
    // The flag is the isMatchmaking value the launcher passed along with the player.
    std::vector<std::pair<PlayerRef, bool>> spawnedPlayers;
    std::vector<PlayerRef> despawnedPlayers;
    std::vector<std::pair<ConnectionStatus, std::string>> statuses;
};

// Listens for exactly as long as it exists, since the constructor and destructor do the
// registering, and keeps events in order of arrival.
class LobbyEvents final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    LobbyEvents() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~LobbyEvents() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override { seen.push_back(e.EventType); }
    int Count(UI::LobbySessionEvent::E type) const
    {
        return static_cast<int>(std::count(seen.begin(), seen.end(), type));
    }
    std::vector<UI::LobbySessionEvent::E> seen;
};

// Launchers in this process over a loopback with 50 ms delay and 5 % loss; the world spawn puts the team
// manager on the state authority.
class LauncherPeers : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        UseNetwork({0.05, 0.0, 0.05}, 13);
        _teamTemplate = &SessionPrefabs::RegisterTeamManager(_templates, VANTREL_CONTENT_DIR);
        _phaseTemplate = &MakeTemplate<FakePhaseManager>("PhaseManager");
        // The settings are one instance for the process, so earlier values are dropped before this
        // fixture's network and templates go in.
        NetworkConnectionSettings::Instance().Reset();
        NetworkConnectionSettings::Instance().SetLoopback(_network);
        NetworkConnectionSettings::Instance().SetTemplates(&_templates);
        _previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                _popups.push_back(message);
                // The popup counts as finished at once and its close callback is not called, so
                // code awaiting it goes on without a user.
                return Platform::Task<void>::CompletedTask();
            });
    }

    void TearDown() override
    {
        // The replaced opener captures this fixture, so it must be gone before the fixture is.
        Tools::AnnouncementPopup::SetOpener(_previousOpener);
        NetworkConnectionSettings::Instance().Reset();
        LoopbackPeers::TearDown();
    }

    // The callbacks keep a reference to the journal, so it must outlive the launcher. Every
    // launcher gets the same room name, which is how a client meets the host unless a test changes
    // it.
    SessionLauncherArgs Args(GameMode mode, SceneType scene, LaunchJournal& journal,
                             LobbySessionState state = LobbySessionState::None, bool spawnTeams = true)
    {
        SessionLauncherArgs args;
        args.GameMode = mode;
        args.RoomInfo.RoomName = "room";
        args.RoomInfo.Region = "EU";
        args.RoomInfo.LobbySessionState = state;
        args.SceneType = scene;
        args.OnConnectionStatusUpdate =
            [&journal](NetworkRunner*, ConnectionStatus status, const std::string& text)
        { journal.statuses.emplace_back(status, text); };
        args.OnSpawnWorld = [this, &journal, spawnTeams](NetworkRunner& runner, const NetworkRoomInfo&)
        {
            ++journal.worldSpawns;
            if (spawnTeams)
            {
                runner.Spawn(*_teamTemplate);
            }
        };
        args.OnSpawnPlayer = [&journal](NetworkRunner&, PlayerRef player, bool isMatchmaking)
        { journal.spawnedPlayers.emplace_back(player, isMatchmaking); };
        args.OnDespawnPlayer = [&journal](NetworkRunner&, PlayerRef player)
        { journal.despawnedPlayers.push_back(player); };
        return args;
    }

    // The reference is only borrowed: a launcher can be destroyed with its session, so a test that
    // looks at it after a shutdown needs a Platform::Ref.
    SessionLauncher& NewLauncher(const std::string& name = "SessionLauncher")
    {
        return Platform::GameObject::Create(name).AddComponent<SessionLauncher>();
    }

    // Launches and steps until the launch has ended; its result.
    bool LaunchAndWait(SessionLauncher& launcher, SessionLauncherArgs args, int maxFrames = 900)
    {
        Platform::Task<bool> launch = launcher.Launch(std::move(args));
        EXPECT_GE(StepUntil([&] { return launch.IsCompleted(); }, maxFrames), 0);
        // The result is read only from a completed task, so running out of frames gives false on
        // top of the recorded failure.
        return launch.IsCompleted() && launch.GetResult();
    }

    // A journal that lives as long as the fixture: launchers still report while the engine shuts down.
    LaunchJournal& NewJournal() { return _journals.emplace_back(); }

    // A deque keeps references to its elements valid when it grows at the end, which the callbacks
    // rely on; a vector could move the journals.
    std::deque<LaunchJournal> _journals;
    NetworkObject* _teamTemplate = nullptr;
    NetworkObject* _phaseTemplate = nullptr;
    std::vector<std::string> _popups;
    Tools::AnnouncementPopup::Opener _previousOpener;
    FakeSceneManager _scenes;
    // Declared after the scene manager it points to, so it is destroyed first.
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};
};

} // namespace Vantrel::Engine::Testing
