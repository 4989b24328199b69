#pragma once

// The process's game launcher over the loopback, with a world spawn standing in for the session's own: it
// spawns the game manager (writing the room as a host's world spawn does, unless told not to) and the team
// manager, and one player's record per joining connection.

#include "framework/debugtools/RoomInfoEvent.h"
#include "framework/tools/AnnouncementPopup.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/ICommonLoadingUI.h"
#include "session/launcher/IWorldSpawn.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "session/players/Player.h"
#include "tests/session/support/SessionTestSupport.h"

#include <deque>

namespace Vantrel::Engine::Testing
{

class TestWorldSpawn final : public IWorldSpawn
{
public:
    // The three templates are borrowed, not owned, and are dereferenced without a check, so the
    // fixture sets them before a session can start.
    NetworkObject* gameTemplate = nullptr;
    NetworkObject* teamTemplate = nullptr;
    NetworkObject* playerTemplate = nullptr;
    // When false the game manager is spawned without its room, which leaves a session whose room
    // name never arrives. It is read at the time of the world spawn, so set it before the session
    // starts.
    bool writeRoom = true;
    int worlds = 0;
    std::vector<PlayerRef> spawned;
    std::vector<PlayerRef> despawned;

    // Session objects live under the launcher's object, so that they end with the session.
    static void UnderLauncher(NetworkObject& object)
    {
        object.gameObject().Transform().SetParent(IGameLauncher::Instance()->SessionObjectsRoot());
    }

    void OnSpawnWorld(NetworkRunner& runner, const NetworkRoomInfo& room) override
    {
        ++worlds;
        const bool write = writeRoom;
        // The callback holds copies of the room and the flag, so it depends neither on the
        // caller's reference nor on this object.
        runner.Spawn(*gameTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                     [room, write](NetworkRunner&, NetworkObject& object)
                     {
                         UnderLauncher(object);
                         if (write)
                         {
                             object.GetComponent<GameManager>()->RoomInfo = room;
                         }
                     });
        runner.Spawn(*teamTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                     [](NetworkRunner&, NetworkObject& object) { UnderLauncher(object); });
    }
    // Makes the player's team first, then the record owned by that player, and last ties the two
    // with SetPlayerObject. OnDespawnPlayer finds the record through that tie, so a record without
    // it would stay behind.
    void OnSpawnPlayer(NetworkRunner& runner, PlayerRef player, bool isMatchmaking) override
    {
        spawned.push_back(player);
        Core::VT::TeamManager()->NewTeam(player);
        NetworkObject* record = runner.Spawn(*playerTemplate, std::nullopt, std::nullopt, player,
                                             [isMatchmaking](NetworkRunner&, NetworkObject& object)
                                             {
                                                 UnderLauncher(object);
                                                 auto* p = object.GetComponent<Player>();
                                                 p->IsMatchmakingProperty = isMatchmaking;
                                                 p->Standing.Life = Player::StartLives;
                                             });
        runner.SetPlayerObject(player, record);
    }
    // Notes every departure, but removes a record only on the server and only if one is found. On
    // a client, or for a player without a record, the note is all that happens.
    void OnDespawnPlayer(NetworkRunner& runner, PlayerRef player) override
    {
        despawned.push_back(player);
        NetworkObject* record = nullptr;
        if (runner.IsServer() && runner.TryGetPlayerObject(player, record) && record != nullptr)
        {
            runner.Despawn(*record);
        }
    }
};

class FakeLoadingUI final : public UI::ICommonLoadingUI
{
public:
    int opened = 0;
    int closed = 0;
    void Open() override { ++opened; }
    void Close() override { ++closed; }
};

// Listens for as long as it exists, registering in the constructor and unregistering in the
// destructor, and keeps the event types in order of arrival.
class LobbyEventLog final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    using E = UI::LobbySessionEvent::E;
    LobbyEventLog() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~LobbyEventLog() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    // The requests and the launcher's answers; the other components' events are left out.
    void OnEvent(const UI::LobbySessionEvent& e) override
    {
        switch (e.EventType)
        {
        case E::MakeLobby:
        case E::SuccessMakeLobby:
        case E::MakeLobbyFailed:
        case E::JoinLobby:
        case E::JoinFailed:
        case E::MakeGroupSucceeded:
        case E::MakeGroupFailed:
        case E::JoinGroupSucceeded:
        case E::JoinGroupFailed:
            seen.push_back(e.EventType);
            break;
        // Dropping other types lets a test compare the whole list exactly, without failing on
        // events it has no interest in.
        default:
            break;
        }
    }
    std::vector<E> seen;
};

class GameLauncherPeers : public LoopbackPeers
{
protected:
    static constexpr const char* kJoinError = "error_msg_join_match";

    void SetUp() override
    {
        // The base comes first, because the network and the template store used below belong to
        // it.
        LoopbackPeers::SetUp();
        // The virtual Conditions() is called here and not in a constructor, so a derived fixture's
        // link settings take effect.
        UseNetwork(Conditions(), 13);
        _world->gameTemplate = &SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR);
        _world->teamTemplate = &SessionPrefabs::RegisterTeamManager(_templates, VANTREL_CONTENT_DIR);
        _world->playerTemplate = &MakeTemplate<Player>("Player");
        // The settings object is shared by the whole process, so values from an earlier test are
        // cleared before this fixture's are set.
        NetworkConnectionSettings::Instance().Reset();
        NetworkConnectionSettings::Instance().SetLoopback(_network);
        NetworkConnectionSettings::Instance().SetTemplates(&_templates);
        // Only the join errors: the asset manager's font loads fail here without a content set.
        _previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                if (message == kJoinError)
                {
                    _popups.push_back(message);
                }
                // Answers at once, so code that waits for the popup to be closed goes on without a
                // user.
                return Platform::Task<void>::CompletedTask();
            });
        _launcher = &NewGameLauncher();
        Step();
    }

    // The opener is put back because the replacement holds a pointer to this fixture. The settings
    // are cleared after the base has ended its peers, and so no longer refer to this fixture's
    // network and templates when the next test starts.
    void TearDown() override
    {
        Tools::AnnouncementPopup::SetOpener(_previousOpener);
        LoopbackPeers::TearDown();
        NetworkConnectionSettings::Instance().Reset();
    }

    virtual Platform::Net::LinkConditions Conditions() const { return {0.05, 0.0, 0.05}; }

    // Every launcher made here shares the same world spawn and analytics, so their counts cover
    // all launchers of a test together.
    GameLauncher& NewGameLauncher()
    {
        GameLauncher& launcher = Platform::GameObject::Create("GameLauncher").AddComponent<GameLauncher>();
        launcher.SetWorldSpawn(_world);
        launcher.SetAnalytics(_analytics);
        ConfigureLauncher(launcher);
        return launcher;
    }

    // Settings a fixture gives a new launcher before it starts.
    virtual void ConfigureLauncher(GameLauncher&) {}

    // Fills in a complete room on an official map. Only the name and the lobby state differ
    // between callers.
    static NetworkRoomInfo Room(const std::string& name, LobbySessionState state = LobbySessionState::None)
    {
        NetworkRoomInfo room;
        room.RoomName = name;
        room.Region = "eu";
        room.MapCreatorId = NetworkRoomInfo::OfficialCreatorId;
        room.MapName = "Tower";
        room.LobbySessionState = state;
        return room;
    }

    std::vector<std::string> AnalyticsEvents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : _analytics->Entries())
        {
            names.push_back(entry.name);
        }
        return names;
    }

    // Ends the current session and waits until its objects are gone, so that another can start. A
    // failed assertion in here returns from this helper only and the calling test continues.
    void ShutDownSession()
    {
        NetworkRunner* runner = SessionRunner();
        ASSERT_NE(runner, nullptr);
        Platform::Task<> shutdown = runner->Shutdown(true, Platform::Net::ShutdownReason::Ok);
        ASSERT_GE(StepUntil([&] { return shutdown.IsCompleted(); }), 0);
        // The ended session's objects are destroyed at the end of the frame.
        Step(2);
    }

    // Null when there is no session launcher, so callers check it before asking whether the runner
    // is running.
    NetworkRunner* SessionRunner() const
    {
        SessionLauncher* session = SessionLauncher::Instance();
        return session != nullptr ? session->Runner() : nullptr;
    }

    // A host session of another process's player, which the launcher's clients join.
    NetworkRunner& StartOtherHost(const std::string& room)
    {
        NetworkRunner& host = StartPeer(GameMode::Host, room);
        Step();
        NetworkRoomInfo info = Room(room);
        host.Spawn(*_world->gameTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                   [info](NetworkRunner&, NetworkObject& object)
                   { object.GetComponent<GameManager>()->RoomInfo = info; });
        return host;
    }

    GameLauncher* _launcher = nullptr;
    std::shared_ptr<TestWorldSpawn> _world = std::make_shared<TestWorldSpawn>();
    std::shared_ptr<Platform::Services::RecordingAnalytics> _analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
    std::vector<std::string> _popups;
    Tools::AnnouncementPopup::Opener _previousOpener;
    // Constructed with the fixture and so already listening when SetUp makes the launcher.
    LobbyEventLog _events;
    FakeSceneManager _scenes;
    // This and the loading screen's instance below come after the fakes they point to, so that
    // they are withdrawn before the fakes are destroyed.
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};
    FakeLoadingUI _loading;
    ScopedInstance<UI::ICommonLoadingUI> _loadingInstance{&_loading};
};

} // namespace Vantrel::Engine::Testing
