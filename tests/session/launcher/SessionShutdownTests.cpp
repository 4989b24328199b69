/*
 * Runs a hosted session, ends it, and checks what the player sees and which objects survive. The
 * main test is driven by a table: a row sets the scene, lobby state and optional game phase, shuts
 * the runner down with a reason, and compares popups, status, pool, launcher, scene switch and
 * lobby events with the row. Two further tests end a session by a group cancel and by lobby
 * commands. Launches are awaited first, then records are cleared where the launch would blur the
 * result, and frames are stepped by hand so the shutdown can be handled before anything is
 * checked.
 */
#include "session/game/GameShutdownReasons.h"
#include "tests/session/launcher/LauncherTestSupport.h"

#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::ShutdownReason;

// One row of the table. The fields down to phase build the situation, and the rest are the
// expected outcome.
struct ShutdownCase
{
    // Becomes the test's name suffix, so it must be unique in the table and hold only characters
    // GoogleTest accepts in names.
    const char* name;
    ShutdownReason reason;
    SceneType scene;
    LobbySessionState state;
    // With no value, no phase manager is spawned, so the shutdown is handled without a game phase
    // to look at.
    std::optional<GamePhase> phase;
    // expected
    std::optional<std::string> popup;
    // This is independent of popup: after the game result an error is still reported as a status
    // although no popup is shown.
    std::optional<std::string> statusText; // none: no status reported by the shutdown
    bool released;                         // pools cleared, launcher and objects destroyed
    bool toLobby;
    // Number of ExitRoom events expected, so a repeated event fails as well as a missing one.
    int exitRoom;
};

class SessionShutdownTest : public LauncherPeers, public ::testing::WithParamInterface<ShutdownCase>
{
};

// Follows one row from launch to shutdown. Popups and statuses are compared in full, so extra ones
// fail the row too.
TEST_P(SessionShutdownTest, ReasonSceneLobbyStateAndPhase)
{
    const ShutdownCase& c = GetParam();
    _scenes.scene = c.scene;
    LaunchJournal& journal = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    // This has to be an ASSERT: the runner is dereferenced on the next line and exists only after
    // a successful launch.
    ASSERT_TRUE(LaunchAndWait(launcher, Args(GameMode::Host, SceneType::NONE, journal, c.state)));
    NetworkRunner& runner = *launcher.Runner();
    if (c.phase)
    {
        const GamePhase phase = *c.phase;
        // The phase is written in the spawn callback, on the new object itself. The lambda copies
        // the value, so it does not depend on the local of this block.
        runner.Spawn(*_phaseTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                     [phase](NetworkRunner&, NetworkObject& o)
                     { o.GetComponent<FakePhaseManager>()->Phase = phase; });
    }
    // An inactive template with a pool of two gives the shutdown something to clear. The template
    // is registered before the pool is made from it.
    Platform::GameObject& effect = Platform::GameObject::Create("PooledEffect");
    effect.SetActive(false);
    NetworkObject& effectNetwork = effect.AddComponent<NetworkObject>("PooledEffect");
    _templates.Register(effectNetwork);
    launcher.Pool()->MakePool("Effect/Pooled", effectNetwork, 2);
    // These references read null once their object is destroyed, so they can be tested after the
    // shutdown, where the plain launcher reference might dangle.
    Platform::Ref<Platform::GameObject> pooled(&effect);
    Platform::Ref<SessionLauncher> launcherRef(&launcher);
    Step(10);
    // Drops whatever the launch itself reported, so that the counts below belong to the shutdown
    // alone.
    _popups.clear();
    journal.statuses.clear();
    LobbyEvents events;

    // The task is kept but not awaited. The two steps that follow give the shutdown its frames,
    // and the checks rely on it being handled within them.
    Platform::Task<> shutdown = runner.Shutdown(false, c.reason);
    Step(2);

    if (c.popup)
    {
        EXPECT_EQ(_popups, std::vector<std::string>{*c.popup});
    }
    else
    {
        EXPECT_TRUE(_popups.empty()) << (_popups.empty() ? "" : _popups[0]);
    }
    if (c.statusText)
    {
        // Exactly one status is required, and the ASSERT also protects the indexing below.
        ASSERT_EQ(journal.statuses.size(), 1u);
        EXPECT_EQ(journal.statuses[0].first, ConnectionStatus::Disconnected);
        EXPECT_EQ(journal.statuses[0].second, *c.statusText);
    }
    else
    {
        EXPECT_TRUE(journal.statuses.empty());
    }
    // Comparing two booleans checks both directions: a released row needs a null reference, and an
    // unreleased row needs the object still alive.
    EXPECT_EQ(pooled.Get() == nullptr, c.released) << "pool clearing";
    EXPECT_EQ(launcherRef.Get() == nullptr, c.released) << "the launcher ends with its runner's object";
    if (c.toLobby)
    {
        // The whole list is compared, so a second switch to the lobby would fail too.
        EXPECT_EQ(_scenes.switches, (std::vector<std::pair<SceneType, std::string>>{{SceneType::LOBBY, ""}}));
    }
    else
    {
        EXPECT_TRUE(_scenes.switches.empty());
    }
    EXPECT_EQ(events.Count(UI::LobbySessionEvent::E::ExitRoom), c.exitRoom);
}

const ShutdownReason kError = ShutdownReason::Error;

// Neighbouring rows differ in few inputs to show what decides the outcome. An error in IN_GAME
// during Running gives a popup and a switch to the lobby; with GameResult both disappear, while
// the status and the release stay. In the LOBBY scene, state None releases the session without a
// switch, HostInLobby changes nothing, and ClientInLobby or GroupLeaderInLobby only raise one
// ExitRoom. HostInLobby in GAME_LOBBY is released again, so scene and state count together.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionShutdownTest,
    ::testing::Values(
        ShutdownCase{"NormalEndShowsNothing", ShutdownReason::Ok, SceneType::IN_GAME, LobbySessionState::None,
                     GamePhase::Running, std::nullopt, "User terminated network session!", true, true, 0},
        ShutdownCase{"ReturnToLobbyShowsNothing", ShutdownReason_ReturnToLobby, SceneType::IN_GAME,
                     LobbySessionState::None, std::nullopt, std::nullopt, "101", true, true, 0},
        ShutdownCase{"GameAlreadyRunning", ShutdownReason_GameAlreadyRunning, SceneType::GAME_LOBBY,
                     LobbySessionState::None, std::nullopt, "Game in this room already started!",
                     "Game in this room already started!", true, true, 0},
        ShutdownCase{"ErrorDuringTheRace", kError, SceneType::IN_GAME, LobbySessionState::None,
                     GamePhase::Running, "Unknown network error!", "Unknown network error!", true, true, 0},
        ShutdownCase{"ErrorAfterTheGameResult", kError, SceneType::IN_GAME, LobbySessionState::None,
                     GamePhase::GameResult, std::nullopt, "Unknown network error!", true, false, 0},
        ShutdownCase{"IncompatibleConfiguration", ShutdownReason::IncompatibleConfiguration,
                     SceneType::IN_GAME, LobbySessionState::None, std::nullopt,
                     "This room already exist in a different game mode!",
                     "This room already exist in a different game mode!", true, true, 0},
        ShutdownCase{"ServerInRoom", ShutdownReason::ServerInRoom, SceneType::IN_GAME,
                     LobbySessionState::None, std::nullopt, "There is already a server/host in this room",
                     "There is already a server/host in this room", true, true, 0},
        ShutdownCase{"OtherReasonsByName", ShutdownReason::GameIsFull, SceneType::TEST_ROOM,
                     LobbySessionState::None, std::nullopt, "GameIsFull", "GameIsFull", true, true, 0},
        ShutdownCase{"LobbyWithoutLobbySessionStaysInTheLobby", kError, SceneType::LOBBY,
                     LobbySessionState::None, std::nullopt, "Unknown network error!",
                     "Unknown network error!", true, false, 0},
        ShutdownCase{"OwnLobbyChangesNothing", kError, SceneType::LOBBY, LobbySessionState::HostInLobby,
                     std::nullopt, std::nullopt, std::nullopt, false, false, 0},
        ShutdownCase{"JoinedPrivateLobbyOnlyExits", kError, SceneType::LOBBY,
                     LobbySessionState::ClientInLobby, std::nullopt, std::nullopt, std::nullopt, false, false,
                     1},
        ShutdownCase{"PartyLobbyOnlyExits", kError, SceneType::LOBBY, LobbySessionState::GroupLeaderInLobby,
                     std::nullopt, std::nullopt, std::nullopt, false, false, 1},
        ShutdownCase{"OwnLobbyOutsideTheLobbySceneIsReleased", kError, SceneType::GAME_LOBBY,
                     LobbySessionState::HostInLobby, std::nullopt, "Unknown network error!",
                     "Unknown network error!", true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the party lobby case from the caller's side: the cancel task must complete, and the
// surviving launcher must be usable for another launch.
TEST_F(LauncherPeers, GroupCancelEndsWhenThePartyLobbyShutdownIsHandled)
{
    _scenes.scene = SceneType::LOBBY;
    LaunchJournal& journal = NewJournal();
    SessionLauncher& launcher = NewLauncher();
    ASSERT_TRUE(LaunchAndWait(
        launcher, Args(GameMode::Host, SceneType::NONE, journal, LobbySessionState::GroupLeaderInLobby)));
    Platform::Ref<SessionLauncher> launcherRef(&launcher);
    Platform::Task<void> cancel = launcher.OnGroupCancel();
    // A negative result from StepUntil means the condition was not reached, so a cancel that never
    // completes fails here.
    ASSERT_GE(StepUntil([&] { return cancel.IsCompleted(); }), 0);
    EXPECT_NE(launcherRef.Get(), nullptr) << "a party lobby ended by a group cancel keeps its launcher";
    EXPECT_TRUE(Logged("Group cancelled"));

    // A fresh journal keeps the second launch's spawns apart from those of the first.
    LaunchJournal& next = NewJournal();
    EXPECT_TRUE(LaunchAndWait(launcher, Args(GameMode::Host, SceneType::NONE, next)))
        << "the next launch takes the runner of that object again";
    ASSERT_GE(StepUntil([&] { return next.spawnedPlayers.size() == 1; }), 0);
    EXPECT_EQ(next.worldSpawns, 1);
}

TEST_F(LauncherPeers, LobbyCommandsEndTheSession)
{
    _scenes.scene = SceneType::IN_GAME;
    // A new launcher is needed on each pass, because the command under test destroys the previous
    // one.
    for (UI::LobbySessionEvent::E command :
         {UI::LobbySessionEvent::E::CancelJoin, UI::LobbySessionEvent::E::ExitRoom})
    {
        LaunchJournal& journal = NewJournal();
        SessionLauncher& launcher = NewLauncher();
        ASSERT_TRUE(LaunchAndWait(launcher, Args(GameMode::Host, SceneType::NONE, journal)));
        Platform::Ref<SessionLauncher> launcherRef(&launcher);
        // The counterpart to the real commands: without this check, a launcher that ended on any
        // event would pass.
        UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::UpdateRoomInfo);
        Step(2);
        ASSERT_NE(launcherRef.Get(), nullptr) << "other commands are ignored";
        UI::LobbySessionEvent::Trigger(command);
        Step(3);
        EXPECT_EQ(launcherRef.Get(), nullptr);
        // Guards the call to back() on the next line.
        ASSERT_FALSE(journal.statuses.empty());
        EXPECT_EQ(journal.statuses.back().second, "User terminated network session!");
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
