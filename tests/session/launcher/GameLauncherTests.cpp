/*
 * Checks the launcher's three ways into a session: a player's own lobby, a matchmade room and a
 * party group. Lobbies are entered by triggering a lobby event, rooms and groups by calling the
 * launcher and stepping until the returned task completes. Each entry is judged by the events it
 * sends, the lobby state it leaves, and the popups, loading screen calls or analytics it causes.
 * Failures come from joining a room nobody hosts, or from a listener that throws during an entry.
 * Further tests cover a missing room name, repeated sessions, a second launcher, the launcher's
 * own setup, the ready hints and a very slow link.
 */
#include "tests/session/launcher/GameLauncherTestSupport.h"

#include "match/core/session/input/InputPlayerActions.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Ref.h"
#include "platform/input/InputActionAsset.h"
#include "session/launcher/InfoButtons.h"

#include <stdexcept>

namespace Vantrel::Engine::Testing
{
namespace
{

using E = UI::LobbySessionEvent::E;

class GameLauncherTest : public GameLauncherPeers
{
};

// Makes the next room update of the debug overlay fail, as an error inside an entry's steps would.
class FailingRoomOverlay final : public Platform::EventListener<VTDebug::RoomInfoEvent>
{
public:
    FailingRoomOverlay() { Platform::EventBus::Register<VTDebug::RoomInfoEvent>(*this); }
    ~FailingRoomOverlay() override { Platform::EventBus::Unregister<VTDebug::RoomInfoEvent>(*this); }
    void OnEvent(const VTDebug::RoomInfoEvent& e) override
    {
        // Only room updates throw. Clearing the room passes, and once this object is destroyed
        // updates work again.
        if (e.EventType == VTDebug::RoomInfoEvent::E::UpdateRoom)
        {
            throw std::runtime_error("overlay broke");
        }
    }
};

// Failure is a start that is refused because nobody hosts the room, and Error is an exception
// thrown inside one of the entry's steps. The launcher may answer the two differently.
enum class Outcome
{
    Success,
    Failure,
    Error
};

// Runs all cases on one launcher, so each also shows that the one before left it usable. The
// successful case ends its session itself for that reason.
TEST_F(GameLauncherTest, AnOwnLobbysEntryGivesItsEventsAndLobbyStates)
{
    struct Case
    {
        const char* what;
        E request;
        LobbySessionState requested;
        Outcome outcome;
        // Includes the request, since the log hears it too. The comparison below takes it out of
        // both lists.
        std::vector<E> events;
        LobbySessionState state;
        GameMode mode;
        const char* analytics;
    };
    const std::vector<Case> cases{
        {"hosting",
         E::MakeLobby,
         LobbySessionState::HostInLobby,
         Outcome::Success,
         {E::MakeLobby, E::SuccessMakeLobby},
         LobbySessionState::HostInLobby,
         GameMode::Host,
         "host"},
        {"joining a lobby nobody hosts",
         E::JoinLobby,
         LobbySessionState::ClientInLobby,
         Outcome::Failure,
         {E::JoinLobby, E::MakeLobbyFailed, E::JoinFailed},
         LobbySessionState::None,
         GameMode::Client,
         "join"},
        {"hosting when a step fails",
         E::MakeLobby,
         LobbySessionState::HostInLobby,
         Outcome::Error,
         {E::MakeLobby, E::MakeLobbyFailed, E::JoinFailed},
         LobbySessionState::None,
         GameMode::Host,
         "host"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        _events.seen.clear();
        _popups.clear();
        // Resets the counters by assignment, which keeps the object at the address that is
        // registered as the loading screen.
        _loading = FakeLoadingUI();
        // Analytics entries are not cleared between cases, so the check is for exactly one more
        // than this.
        const std::size_t analytics = _analytics->Entries().size();
        // Lives for one pass of the loop, so the listener throws in the Error case and is gone
        // before any later case.
        std::optional<FailingRoomOverlay> failing;
        if (c.outcome == Outcome::Error)
        {
            failing.emplace();
        }
        const std::string name = c.outcome == Outcome::Failure ? "nobody-hosts-this" : "own-lobby";
        UI::LobbySessionEvent::Trigger(c.request, Room(name, c.requested));
        // Checked before any step, so the launcher must choose its mode while the request is being
        // delivered.
        EXPECT_EQ(_launcher->NetworkGameMode(), c.mode);
        ASSERT_GE(StepUntil([&] { return _events.seen.size() >= c.events.size(); }, 1800), 0);
        // The request's own delivery may reach this log after the launcher's answers to it.
        std::vector<E> answers = _events.seen;
        // Erasing must remove exactly one, which proves the request was heard once. For the failed
        // join {JoinLobby, MakeLobbyFailed, JoinFailed} becomes {MakeLobbyFailed, JoinFailed}, and
        // the order of the answers is still compared.
        ASSERT_EQ(std::erase(answers, c.request), 1u);
        std::vector<E> expected = c.events;
        std::erase(expected, c.request);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(_launcher->LobbySessionState(), c.state);
        // Hosting opens the loading screen and joining does not, yet both close it. A failure
        // sends two events but must still close it only once.
        EXPECT_EQ(_loading.opened, c.request == E::MakeLobby ? 1 : 0);
        EXPECT_EQ(_loading.closed, 1) << "closed by the success or the failure event";
        // One entry is written in each case, whether or not the session starts.
        ASSERT_EQ(_analytics->Entries().size(), analytics + 1);
        EXPECT_EQ(_analytics->Entries().back().name, c.analytics);
        if (c.outcome == Outcome::Success)
        {
            EXPECT_TRUE(_popups.empty());
            EXPECT_EQ(_world->worlds, 1);
            ASSERT_GE(StepUntil([&] { return PlayerManager::ActivePlayerCount() == 1; }), 0)
                << "the host's own record";
            ShutDownSession();
        }
        else
        {
            // The launcher's join error; a private lobby's client start is silent and the own lobby's start
            // fails before the session launcher's popup.
            EXPECT_EQ(_popups.size(), 1u);
        }
        if (c.outcome == Outcome::Error)
        {
            EXPECT_TRUE(Logged("Failed to host level: overlay broke"));
        }
    }
}

// Enters by direct call and not by a request event, so the log holds the launcher's answers alone
// and can be compared as it is.
TEST_F(GameLauncherTest, ARoomsEntryGivesItsEventsWithoutChangingTheLobbyState)
{
    _launcher->SetLobbySessionState(LobbySessionState::None);
    struct Case
    {
        const char* what;
        Outcome outcome;
        std::vector<E> events;
        std::size_t popups;
    };
    // A start that fails is reported by events and popups. An exception is not: it sends neither,
    // and the caller sees it in the task instead.
    const std::vector<Case> cases{
        {"a hosted match", Outcome::Success, {E::SuccessMakeLobby}, 0},
        // The session launcher's own start failure and the launcher's join error.
        {"a match nobody serves", Outcome::Failure, {E::MakeLobbyFailed, E::JoinFailed}, 2},
        {"a failing step", Outcome::Error, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        _events.seen.clear();
        _popups.clear();
        _scenes.switches.clear();
        std::optional<FailingRoomOverlay> failing;
        if (c.outcome == Outcome::Error)
        {
            failing.emplace();
        }
        // As a client the launcher needs an existing host, so the unknown room name fails. As a
        // host it creates the room under any name.
        _launcher->SetGameMode(c.outcome == Outcome::Failure ? GameMode::Client : GameMode::Host);
        Platform::Task<void> entry = _launcher->OnEnterRoom(
            Room(c.outcome == Outcome::Failure ? "nobody-hosts-this" : "match"), SceneType::IN_GAME);
        ASSERT_GE(StepUntil([&] { return entry.IsCompleted(); }, 1800), 0);
        // The refused start still completes normally. Only the thrown error makes the task
        // faulted.
        EXPECT_EQ(entry.IsFaulted(), c.outcome == Outcome::Error) << "an error ends the entry with it";
        EXPECT_EQ(_events.seen, c.events);
        EXPECT_EQ(_popups.size(), c.popups);
        EXPECT_EQ(_launcher->LobbySessionState(), LobbySessionState::None);
        // Read after each outcome, so the entry has to be logged even when the session does not
        // start.
        const auto& entries = _analytics->Entries();
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().name, "on_enter_room");
        ASSERT_EQ(entries.back().parameters.size(), 1u);
        EXPECT_EQ(entries.back().parameters[0].name, "level");
        EXPECT_EQ(std::get<std::string>(entries.back().parameters[0].value), "IN_GAME");
        if (c.outcome == Outcome::Success)
        {
            // Switches are cleared for each case, so this is the one scene change made by this
            // entry.
            ASSERT_EQ(_scenes.switches.size(), 1u);
            EXPECT_EQ(_scenes.switches[0].first, SceneType::IN_GAME);
            ShutDownSession();
        }
    }
}

// Goes through four entries on one launcher: leading a group, moving from it to a room, failing to
// join as a member, and an error while leading. The role comes from the lobby state in the room
// passed in.
TEST_F(GameLauncherTest, APartyGroupsEntryReportsByRoleAndKeepsAFailedMembersState)
{
    _scenes.scene = SceneType::LOBBY;
    Platform::Task<bool> lead = _launcher->OnEnterGroup(Room("group", LobbySessionState::GroupLeaderInLobby));
    ASSERT_GE(StepUntil([&] { return lead.IsCompleted(); }), 0);
    // Group entries give their result as a bool, and both a failed start and an error come back as
    // false and not as a faulted task.
    EXPECT_TRUE(lead.GetResult());
    EXPECT_EQ(_events.seen, (std::vector<E>{E::MakeGroupSucceeded}));
    EXPECT_EQ(_launcher->LobbySessionState(), LobbySessionState::GroupLeaderInLobby);

    // A matchmade room while leading the group ends the group's session first.
    _events.seen.clear();
    // Kept from before the move so that it can be compared with the runner of the room's session.
    NetworkRunner* groupRunner = SessionRunner();
    Platform::Task<void> room = _launcher->OnEnterRoom(Room("match"), SceneType::IN_GAME);
    ASSERT_GE(StepUntil([&] { return room.IsCompleted(); }, 1800), 0);
    EXPECT_TRUE(Logged("Group cancelled"));
    EXPECT_TRUE(Logged("OnShutdown")) << "the group's session ended before the room's started";
    // The group's end sends no event to the lobby log. The room's success is all that is heard.
    EXPECT_EQ(_events.seen, (std::vector<E>{E::SuccessMakeLobby}));
    EXPECT_EQ(SessionRunner(), groupRunner) << "the same runner carries the new session";
    ShutDownSession();

    _events.seen.clear();
    _popups.clear();
    // Joining as a member needs client mode, or the launcher would host the unknown room itself
    // and succeed.
    _launcher->SetGameMode(GameMode::Client);
    Platform::Task<bool> join =
        _launcher->OnEnterGroup(Room("nobody-hosts-this", LobbySessionState::GroupMemberInLobby));
    ASSERT_GE(StepUntil([&] { return join.IsCompleted(); }, 1800), 0);
    EXPECT_FALSE(join.GetResult());
    EXPECT_EQ(_events.seen, (std::vector<E>{E::JoinGroupFailed}));
    EXPECT_EQ(_launcher->LobbySessionState(), LobbySessionState::GroupMemberInLobby)
        << "a screen resets it, not the launcher";
    EXPECT_FALSE(_popups.empty());

    // An error in a step fails the leader's entry like a failed start.
    _events.seen.clear();
    _popups.clear();
    _launcher->SetGameMode(GameMode::Host);
    // Throws until the test ends, so this stage has to stay the last one.
    FailingRoomOverlay failing;
    Platform::Task<bool> broken =
        _launcher->OnEnterGroup(Room("group", LobbySessionState::GroupLeaderInLobby));
    ASSERT_GE(StepUntil([&] { return broken.IsCompleted(); }), 0);
    EXPECT_FALSE(broken.GetResult());
    EXPECT_EQ(_events.seen, (std::vector<E>{E::MakeGroupFailed}));
    EXPECT_TRUE(Logged("Failed to host level: overlay broke"));
    EXPECT_EQ(_popups.size(), 1u);
}

// Covers a session that starts properly but whose game manager carries no room, so the launcher
// waits for a name until its own limit ends the entry.
TEST_F(GameLauncherTest, ARoomNameThatNeverArrivesEndsTheClientsWaitAfterAMinute)
{
    // Must be set before the request, because the world spawn reads it when the session starts.
    _world->writeRoom = false;
    UI::LobbySessionEvent::Trigger(E::MakeLobby, Room("own-lobby", LobbySessionState::HostInLobby));
    // Waiting for the world first makes the times below count from a running session and not from
    // the request.
    ASSERT_GE(StepUntil([&] { return _world->worlds == 1 && SessionRunner() != nullptr; }), 0);
    Step(static_cast<int>(50.0f / kFrame));
    EXPECT_EQ(_events.seen, (std::vector<E>{E::MakeLobby})) << "still waiting after 50 s";
    ASSERT_TRUE(SessionRunner()->IsRunning());
    // Together with the 50 s above this places the end of the wait between 50 and 65 s. The third
    // event is the last of the expected failure pair.
    ASSERT_GE(StepUntil([&] { return _events.seen.size() == 3; }, static_cast<int>(15.0f / kFrame)), 0);
    EXPECT_EQ(_events.seen, (std::vector<E>{E::MakeLobby, E::MakeLobbyFailed, E::JoinFailed}));
    // Either form counts as having left: no session launcher or runner at all, or a runner that
    // has stopped.
    EXPECT_TRUE(SessionRunner() == nullptr || !SessionRunner()->IsRunning()) << "the session was left";
    EXPECT_EQ(_launcher->LobbySessionState(), LobbySessionState::None);
    EXPECT_EQ(_popups.size(), 1u);
    EXPECT_EQ(_loading.closed, 1);
}

TEST_F(GameLauncherTest, ANewSessionCanFollowAnEndedOne)
{
    // The second round repeats the first exactly, so anything the ended session left behind, such
    // as a player record, would make it fail.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        _events.seen.clear();
        UI::LobbySessionEvent::Trigger(E::MakeLobby, Room("own-lobby", LobbySessionState::HostInLobby));
        ASSERT_GE(StepUntil([&] { return _events.seen.size() == 2; }), 0);
        EXPECT_EQ(_events.seen.back(), E::SuccessMakeLobby);
        ASSERT_GE(StepUntil([&] { return PlayerManager::ActivePlayerCount() == 1; }), 0);
        ShutDownSession();
    }
    EXPECT_EQ(_world->worlds, 2) << "each session spawns its world";
}

// A duplicate must leave the instance, the player manager and the event handling with the first
// launcher, both while it is being removed and after.
TEST_F(GameLauncherTest, ASecondLauncherRemovesItselfAndChangesNothing)
{
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    ASSERT_NE(players, nullptr);
    // Set to something other than None so that the reset caused by the event at the end can be
    // seen.
    _launcher->SetLobbySessionState(LobbySessionState::HostInLobby);
    GameLauncher& second = NewGameLauncher();
    // Handles, not references: the second launcher's object is removed at the end of a frame.
    const Platform::Ref<Platform::GameObject> object(&second.gameObject());
    const Platform::Ref<GameLauncher> removed(&second);
    Step();
    // Accepts both a launcher already destroyed and one whose object is marked for removal, since
    // one step may end in either state.
    EXPECT_TRUE(removed.IsDestroyed() || (object.Get() != nullptr && object->IsDestroyRequested()));
    EXPECT_EQ(GameLauncher::Instance(), _launcher);
    EXPECT_EQ(IGameLauncher::Instance(), _launcher);
    EXPECT_EQ(Core::VT::PlayerManager(), players);
    _events.seen.clear();
    // The first launcher must still answer lobby events after the duplicate has gone, here by
    // dropping its state to None.
    UI::LobbySessionEvent::Trigger(E::JoinFailed);
    EXPECT_EQ(_launcher->LobbySessionState(), LobbySessionState::None) << "one handler answers";
}

TEST_F(GameLauncherTest, TheLauncherSetsUpTheProcessAndItsInputActionsFollowIt)
{
    // These checks need no session, as creating the launcher and one step have already set the
    // frame rate and the managers.
    EXPECT_EQ(Platform::Application::TargetFrameRate(), GameLauncher::FrameRate);
    EXPECT_NE(Core::VT::PlayerManager(), nullptr);
    EXPECT_NE(Core::VT::AgentManager(), nullptr);
    EXPECT_NE(Core::VT::AssetManager(), nullptr);
    ASSERT_NE(_launcher->InputActions(), nullptr);
    EXPECT_TRUE(_launcher->InputActions()->asset().enabled());
    // Disabling the component must do two things: switch off its input actions and stop it
    // listening to lobby events. The request sent below tests the second.
    _launcher->SetEnabled(false);
    EXPECT_FALSE(_launcher->InputActions()->asset().enabled());
    UI::LobbySessionEvent::Trigger(E::MakeLobby, Room("own-lobby", LobbySessionState::HostInLobby));
    EXPECT_EQ(_loading.opened, 0) << "a disabled launcher hears no lobby events";
    _launcher->SetEnabled(true);
    EXPECT_TRUE(_launcher->InputActions()->asset().enabled());
    EXPECT_TRUE(Logged("Started with version"));
    EXPECT_EQ(_launcher->Status(), ConnectionStatus::Disconnected);
}

// Keeps the callback the launcher hands over, so that a test can act as the screen and pick a
// mode.
class FakeLobbyUI final : public UI::ILobbyUI
{
public:
    GameModeCallback callback;
    void Open() override {}
    void Refresh() override {}
    void SetOnGameModeUpdated(GameModeCallback c) override { callback = std::move(c); }
};

TEST_F(GameLauncherTest, TheLobbyScreensModeChoiceSetsTheNextSessionsMode)
{
    FakeLobbyUI lobby;
    int cleared = 0;
    // Counts the requests to clear the debug overlay's room. It holds a reference to the counter,
    // which is declared before it and so outlives it.
    class RoomOverlay final : public Platform::EventListener<VTDebug::RoomInfoEvent>
    {
    public:
        explicit RoomOverlay(int& cleared) : _cleared(cleared)
        {
            Platform::EventBus::Register<VTDebug::RoomInfoEvent>(*this);
        }
        ~RoomOverlay() override { Platform::EventBus::Unregister<VTDebug::RoomInfoEvent>(*this); }
        void OnEvent(const VTDebug::RoomInfoEvent& e) override
        {
            _cleared += e.EventType == VTDebug::RoomInfoEvent::E::ClearRoom ? 1 : 0;
        }

    private:
        int& _cleared;
    } overlay(cleared);
    _launcher->SetLobbyUI(lobby);
    // Attaching the lobby screen clears the room at once, with no step in between.
    EXPECT_EQ(cleared, 1);
    ASSERT_TRUE(lobby.callback);
    lobby.callback(GameMode::Single);
    EXPECT_EQ(_launcher->NetworkGameMode(), GameMode::Single);
    // Builds the arguments without starting anything, which allows the mode, scene and room to be
    // checked on their own.
    const SessionLauncherArgs args = _launcher->GetSessionLauncherArgs(Room("r"), SceneType::LEVEL_EDITOR);
    EXPECT_EQ(args.GameMode, GameMode::Single);
    EXPECT_EQ(args.SceneType, SceneType::LEVEL_EDITOR);
    EXPECT_EQ(args.RoomInfo.RoomName.ToString(), "r");
    EXPECT_TRUE(args.OnSpawnWorld && args.OnSpawnPlayer && args.OnDespawnPlayer &&
                args.OnConnectionStatusUpdate);
    // Called by hand with no runner, so this callback has to manage without one. The reason text
    // ends up in the log after the status.
    args.OnConnectionStatusUpdate(nullptr, ConnectionStatus::Connected, "because");
    EXPECT_EQ(_launcher->Status(), ConnectionStatus::Connected);
    EXPECT_TRUE(Logged("Connected because"));
}

// The two hints show in the game lobby while at least one connected human is not ready. Bots alone
// do not bring them up.
TEST_F(GameLauncherTest, TheReadyHintsFollowTheConnectedHumans)
{
    Platform::GameObject& root = Platform::GameObject::Create("InfoButtons");
    Platform::GameObject& disconnect = Platform::GameObject::Create("Disconnect");
    Platform::GameObject& readyUp = Platform::GameObject::Create("ReadyUp");
    InfoButtons& hints = root.AddComponent<InfoButtons>();
    hints.SetHints(&disconnect, &readyUp);
    FakePlayer human(PlayerRef::FromPlayerId(0), "human");
    FakePlayer other(PlayerRef::FromPlayerId(1), "other");
    FakePlayer bot(PlayerRef::FromPlayerId(2), "bot");
    bot.bot = true;
    struct Case
    {
        const char* what;
        SceneType scene;
        std::vector<FakePlayer*> players;
        bool humanReady;
        bool shown;
    };
    const std::vector<Case> cases{
        {"outside the game lobby", SceneType::LOBBY, {&human}, false, false},
        {"only bots", SceneType::GAME_LOBBY, {&bot}, false, false},
        {"a human not ready", SceneType::GAME_LOBBY, {&human, &other, &bot}, false, true},
        {"every human ready", SceneType::GAME_LOBBY, {&human, &other, &bot}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Removes the previous case's players, who would otherwise count towards this one.
        PlayerManager::ResetPlayerManager();
        for (FakePlayer* player : c.players)
        {
            // Everyone but `human` is ready, and `human` follows the case. In the third case it is
            // the only one not ready, which is enough to show the hints, and in the last all three
            // are ready, which hides them.
            player->ready = player != &human || c.humanReady;
            PlayerManager::AddPlayer(player);
        }
        // Starts both hints in the opposite state, so a case passes only if the component changes
        // them. If they should be shown, they begin hidden.
        disconnect.SetActive(!c.shown);
        readyUp.SetActive(!c.shown);
        _scenes.scene = c.scene;
        // Allows 1.2 s for the change, so the hints need not follow in the same frame.
        Step(static_cast<int>(1.2f / kFrame));
        EXPECT_EQ(disconnect.ActiveSelf(), c.shown);
        EXPECT_EQ(readyUp.ActiveSelf(), c.shown);
    }
    // The manager still holds pointers to the local players, so it is emptied before they go out
    // of scope.
    PlayerManager::ResetPlayerManager();
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// Every packet takes six seconds.
class GameLauncherSilentLinkTest : public GameLauncherPeers
{
protected:
    // A request and its answer take 12 s together, longer than the launcher lets a group's start
    // last.
    Platform::Net::LinkConditions Conditions() const override { return {6.0, 0.0, 0.0}; }
};

TEST_F(GameLauncherSilentLinkTest, AGroupThatDoesNotStartInTenSecondsFailsAndItsRunnerIsShutDown)
{
    // Set well above ten seconds so that the connection's own time-out cannot be what ends the
    // attempt.
    NetworkConnectionSettings::Instance().SetConnectTimeoutSeconds(30.0);
    // The group's host is there, but its answers come late.
    NetworkRunner& host = Platform::GameObject::Create("Host").AddComponent<NetworkRunner>();
    // The host is started directly and not through the launcher, and gets its own transport on the
    // same loopback network and region so that the client can find it.
    Platform::Net::StartGameArgs start;
    start.Mode = GameMode::Host;
    start.SessionName = "group";
    start.Region = "eu";
    start.Templates = &_templates;
    start.Transport = _network->CreateTransport();
    Platform::Task<Platform::Net::StartGameResult> hosting = host.StartGame(std::move(start));
    // Hosting completes before the client tries, so the delay on the link is the only reason left
    // for the join to fail.
    ASSERT_GE(StepUntil([&] { return hosting.IsCompleted(); }), 0);
    _launcher->SetGameMode(GameMode::Client);
    Platform::Task<bool> join = _launcher->OnEnterGroup(Room("group", LobbySessionState::GroupMemberInLobby));
    Step(static_cast<int>(9.0f / kFrame));
    ASSERT_FALSE(join.IsCompleted()) << "still starting after 9 s";
    // Still pending at 9 s and required to finish within 3 s more, so the limit lies between 9 and
    // 12 s.
    ASSERT_GE(StepUntil([&] { return join.IsCompleted(); }, static_cast<int>(3.0f / kFrame)), 0);
    EXPECT_FALSE(join.GetResult());
    EXPECT_TRUE(Logged("Failed to host level: "));
    EXPECT_TRUE(SessionRunner() == nullptr || !SessionRunner()->IsRunning()) << "the runner was shut down";
    EXPECT_EQ(_events.seen, (std::vector<E>{E::JoinGroupFailed}));
    // The session launcher's failed start and the launcher's own join error.
    EXPECT_EQ(_popups.size(), 2u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
