/*
 * Tests the game manager over a simulated lossy link, with the server and its clients living in
 * one process. Each test starts a session through GamePeers, drives it with remote calls, events
 * or networked properties, steps the simulation until the effect has had time to arrive, and then
 * checks every peer concerned. The scene fake, the service instances and the player registry are
 * shared by all peers, so expected counts are often one per peer: a server with three clients
 * records four scene switches. Where nothing is supposed to happen, a test steps a fixed number of
 * times before it looks.
 */
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/session/game/GameTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class GameManagerTest : public GamePeers
{
protected:
    // Sets the map on the state authority and steps until each client's replicated room info shows
    // it, so later steps cannot race with its arrival. With no clients the condition holds at
    // once. A failed assertion leaves only this helper, not the calling test.
    void SetMapEverywhere(const std::string& map)
    {
        Game(*_server).SetMap(NetworkRoomInfo::OfficialCreatorId, map);
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(
                              _clients.begin(), _clients.end(),
                              [&](NetworkRunner* r)
                              { return Game(*r).RoomInfo.Get().MapName == std::string_view(map); });
                      }),
                  0);
    }

    // The reasons of a runner's shutdowns, in order.
    class ShutdownRecorder final : public Platform::Net::INetworkRunnerCallbacks
    {
    public:
        // Appends rather than overwrites, so that a test can tell one shutdown from two.
        void OnShutdown(NetworkRunner&, Platform::Net::ShutdownReason reason) override
        {
            reasons.push_back(reason);
        }
        std::vector<Platform::Net::ShutdownReason> reasons;
    };

    // Declared before the scoped instance that points to it, so that it is destroyed after that
    // instance is gone. It has no reservation list until a test calls Reserve.
    FakeOrchestrator _orchestrator;
    ScopedInstance<IOrchestratorServiceClient> _orchestratorInstance{&_orchestrator};
    // A member, so that it outlives the runners it listens to.
    ShutdownRecorder _shutdowns;
};

// Readiness needs all three reserved ids. Two reports must leave the scene alone, and the third
// must move the server and its three clients, which makes four switches.
TEST_F(GameManagerTest, TheDedicatedServerDeclaresReadinessOnceEveryReservedPlayerHasReported)
{
    StartSession(GameMode::Server, 3);
    NetworkObject* phases = _server->Spawn(*_phaseTemplate);
    ASSERT_NE(phases, nullptr);
    _orchestrator.Reserve({"u1:d", "u2:d", "u3:d"});
    _scenes.scene = SceneType::GAME_LOBBY;
    SetMapEverywhere("Tower");
    Game(*_clients[0]).RPC_ReportLoaded("u1:d");
    Game(*_clients[1]).RPC_ReportLoaded("u2:d");
    // Enough steps for both reports to cross the delayed link, so that the missing switch is down
    // to the third player and not to a report still under way.
    Step(3 * 60);
    EXPECT_EQ(Game(*_server).LoadedPlayers().size(), 2u);
    EXPECT_TRUE(_scenes.switches.empty()) << "one reserved player has not reported";
    Game(*_clients[2]).RPC_ReportLoaded("u3:d");
    ASSERT_GE(StepUntil([&] { return _scenes.switches.size() == 4; }), 0) << "every peer moves to the race";
    for (const auto& s : _scenes.switches)
    {
        EXPECT_EQ(s, (std::pair<SceneType, std::string>{SceneType::IN_GAME, "Level"}));
    }
    // Declaring readiness also closes the room and hides it, so nobody new can come in during the
    // race.
    EXPECT_FALSE(_server->Session().IsOpen());
    EXPECT_FALSE(_server->Session().IsVisible());
    // Every peer asks for the loading phase; only the state authority's request takes effect. (The locator
    // here holds one copy for the whole process.)
    auto* located = dynamic_cast<FakePhaseManager*>(Core::VT::GamePhaseManager());
    ASSERT_NE(located, nullptr);
    EXPECT_EQ(std::count(located->requested.begin(), located->requested.end(), GamePhase::Loading), 4);
    EXPECT_EQ(Game(*_server).LoadedPlayers().at(_clients[2]->LocalPlayer()), "u3:d");
    // Further steps with all three reports still on record would show a second declaration as
    // switches beyond the four.
    Step(120);
    EXPECT_EQ(_scenes.switches.size(), 4u) << "readiness is declared once";
}

// The only reserved player has reported, so the missing map is the one thing left that can hold
// readiness back.
TEST_F(GameManagerTest, WithoutAMapNothingIsDeclared)
{
    StartSession(GameMode::Server, 1);
    _orchestrator.Reserve({"u1:d"});
    Game(*_clients[0]).RPC_ReportLoaded("u1:d");
    Step(3 * 60);
    EXPECT_EQ(Game(*_server).LoadedPlayers().size(), 1u);
    EXPECT_TRUE(_scenes.switches.empty());
}

// Covers two refusals: an id that is not reserved, and a reserved id that another connection
// already holds. Both end in a disconnect, and neither touches the first claimant's record.
TEST_F(GameManagerTest, UnknownAndAlreadyClaimedUserIdsAreDisconnected)
{
    StartSession(GameMode::Server, 3);
    _orchestrator.Reserve({"u1:d", "u2:d", "u3:d"});
    SetMapEverywhere("Tower");
    // Taken while the client is still connected, because the expected log line names the player
    // after it has been thrown out.
    const PlayerRef stranger = _clients[1]->LocalPlayer();
    Game(*_clients[0]).RPC_ReportLoaded("u1:d");
    Game(*_clients[1]).RPC_ReportLoaded("stranger:d");
    // Lets the first claim on "u1:d" reach the server before the third client makes the same one.
    // Sent together over a lossy link, they could arrive in either order.
    Step(60);
    Game(*_clients[2]).RPC_ReportLoaded("u1:d");
    ASSERT_GE(StepUntil([&] { return !_clients[1]->IsRunning() && !_clients[2]->IsRunning(); }), 0);
    EXPECT_TRUE(_clients[0]->IsRunning()) << "the id belongs to the first connection that reported it";
    EXPECT_EQ(Game(*_server).LoadedPlayers().size(), 1u);
    EXPECT_TRUE(
        Logged("Player not found: " + stranger.ToString() + "|stranger:d|u1:d,u2:d,u3:d; Disconnecting..."));
    // The entry for the duplicate claim: the id is on the reserved list, yet the player is still
    // disconnected.
    EXPECT_TRUE(Logged("|u1:d|u1:d,u2:d,u3:d; Disconnecting..."));
    EXPECT_TRUE(_scenes.switches.empty());
}

// The same report that a dedicated server would record is ignored by a host: the id is reserved
// and the map is set, but the list stays empty and the client stays connected.
TEST_F(GameManagerTest, AHostRecordsNoLoadedPlayers)
{
    StartSession(GameMode::Host, 1);
    _orchestrator.Reserve({"u1:d"});
    SetMapEverywhere("Tower");
    Game(*_clients[0]).RPC_ReportLoaded("u1:d");
    Step(60);
    EXPECT_TRUE(Game(*_server).LoadedPlayers().empty());
    EXPECT_TRUE(_clients[0]->IsRunning());
}

// A second manager must not replace the instance, and its despawn must reach the client too, so
// the objects are counted on each peer separately.
TEST_F(GameManagerTest, ASecondGameManagerDespawnsItself)
{
    StartSession(GameMode::Host, 1);
    GameManager* first = GameManager::Instance();
    _server->Spawn(*_gameTemplate);
    Step(60);
    EXPECT_EQ(GameManager::Instance(), first);
    for (NetworkRunner* runner : Peers())
    {
        std::size_t managers = 0;
        for (NetworkObject* object : runner->SpawnedObjects())
        {
            managers += object->GetComponent<GameManager>() != nullptr ? 1 : 0;
        }
        EXPECT_EQ(managers, 1u) << "the second one despawned itself";
    }
    EXPECT_TRUE(Logged("GameManager already exists, despawning"));
}

// In a row, roundWinners is played in order, with -1 for a round nobody won. With {0, 1, 1},
// player 1 has two wins against one and takes the game. With {2, 0, 0, 2}, both have two, and
// player 2, who won first, is expected.
TEST_F(GameManagerTest, WinnersAndWinCounts)
{
    StartSession(GameMode::Host, 0);
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> roundWinners;
        std::int32_t lastRound;
        std::int32_t gameWinner;
    };
    const std::vector<Case> cases = {
        {"nobody has won", {}, -1, -1},
        {"a round without a winner counts no win", {-1}, -1, -1},
        {"most wins", {0, 1, 1}, 1, 1},
        {"ties go to the first enumerated", {2, 0, 0, 2}, 2, 2},
    };
    for (const Case& c : cases)
    {
        // The cases share one manager, so wins must not carry over. Otherwise the tie case would
        // start with one win for player 0 and two for player 1, and player 0 would lead with
        // three.
        Game(*_server).winTracker.Clear();
        Game(*_server).networkedWinningPlayerIndex = -1;
        for (std::int32_t winner : c.roundWinners)
        {
            GameManager::SetRoundWinningPlayerIndex(winner);
        }
        EXPECT_EQ(GameManager::RoundWinningPlayerIndex(), c.lastRound) << c.name;
        EXPECT_EQ(GameManager::GameWinningPlayerIndex(), c.gameWinner) << c.name;
    }
    // Reads what the last case left behind: round winner index 2 is stored under the player with
    // id 2, with both wins counted.
    EXPECT_EQ(Game(*_server).winTracker.Get(PlayerRef::FromPlayerId(2)), 2);
}

// The 30 steps before the start event must not count, so the score reads zero right after it.
// Sixty steps later it must be 60 tick lengths, give or take one and a half ticks.
TEST_F(GameManagerTest, TimeAttackClockCountsTicksFromItsStart)
{
    StartSession(GameMode::Host, 0);
    GameManager& game = Game(*_server);
    Step(30);
    UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::StartIncreaseTimer, 0.0f);
    EXPECT_EQ(game.GetTimeAttackScore(), 0.0f);
    Step(60);
    EXPECT_NEAR(game.GetTimeAttackScore(), 60 * _server->DeltaTime(), _server->DeltaTime() * 1.5f);
}

TEST_F(GameManagerTest, RestartEndsTheSessionOnce)
{
    StartSession(GameMode::Host, 1);
    _server->AddCallbacks(_shutdowns);
    GameManager& game = Game(*_server);
    // Follows the manager without keeping it alive: Get() returns null once the object has been
    // removed, which a plain reference could not show.
    const Platform::Ref<GameManager> manager(&game);
    game.Restart(ShutdownReason_ReturnToLobby);
    // Checked before any further step, so the registry must be emptied and the runner stopped
    // within the call itself.
    EXPECT_EQ(PlayerManager::ActivePlayerCount(), 0);
    EXPECT_FALSE(_server->IsRunning());
    // The manager went with the session's objects; it is removed at the end of the frame, and until then a
    // second restart finds its runner shut down and does nothing.
    ASSERT_NE(manager.Get(), nullptr);
    game.Restart(Platform::Net::ShutdownReason::Error);
    Step(2);
    EXPECT_FALSE(_server->IsRunning());
    EXPECT_EQ(manager.Get(), nullptr);
    // One entry with the first reason proves that the second call, made with Error, caused no
    // shutdown of its own.
    EXPECT_EQ(_shutdowns.reasons, std::vector<Platform::Net::ShutdownReason>{ShutdownReason_ReturnToLobby});
    ASSERT_GE(StepUntil([&] { return !_clients[0]->IsRunning(); }), 0);
}

// Guards the search by user id against partial matches. "xa:1" contains "a:1" and sits at the
// lower key, so a loose comparison could hand the leaver hero 5 instead of 7.
TEST_F(GameManagerTest, ALeaverDuringLoadingGetsItsOwnRecordOnly)
{
    StartSession(GameMode::Host, 0);
    GameManager& game = Game(*_server);
    PlayerInfoNetworkStruct similar;
    similar.Uid = "xa:1";
    similar.HeroId = 5;
    PlayerInfoNetworkStruct own;
    own.Uid = "a:1";
    own.HeroId = 7;
    own.SkinId = 701;
    own.HeroLevel = 3;
    own.Nickname = "Leaver";
    game.AllPlayerInfo.Set(0, similar);
    game.AllPlayerInfo.Set(1, own);
    _scenes.scene = SceneType::LOBBY;
    FakePlayer leaver(PlayerRef::FromPlayerId(4));
    PlayerManager::AddPlayer(&leaver);
    struct Case
    {
        const char* uid;
        std::int32_t hero;
    };
    // One leaver goes through all cases, so the ids that must match nothing come first: its hero
    // has to stay 0 for the empty id and for "a", which is only the beginning of "a:1". The full
    // id then fills in the record.
    for (const Case c : {Case{"", 0}, Case{"a", 0}, Case{"a:1", 7}})
    {
        game.RPC_SyncExitPlayerInLoading(leaver.ref, c.uid);
        EXPECT_EQ(leaver.hero, c.hero) << "'" << c.uid << "'";
    }
    EXPECT_EQ(leaver.skin, 701);
    EXPECT_EQ(leaver.heroLevel, 3);
    EXPECT_EQ(leaver.name, "Leaver");
}

// Listens for exactly as long as it exists, since the constructor registers it and the destructor
// unregisters it. Only map changes are counted.
class LobbyEvents final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    LobbyEvents() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~LobbyEvents() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override
    {
        changes += e.EventType == UI::LobbySessionEvent::E::ChangeMap ? 1 : 0;
    }
    int changes = 0;
};

// The event bus is shared by the process, so one listener hears the host and both clients: one map
// change gives three events.
TEST_F(GameManagerTest, LobbyScreensHearOfAChangedMapOnly)
{
    StartSession(GameMode::Host, 2);
    FakeGameLauncher launcher;
    launcher.state = LobbySessionState::HostInLobby;
    ScopedInstance<IGameLauncher> launcherInstance(&launcher);
    LobbyEvents events;
    SetMapEverywhere("Tower");
    Step(5);
    EXPECT_EQ(events.changes, 3) << "once on every peer";
    // Writes the room info back with a new creator tag but the same map name. This is a real
    // change to the networked value, so it shows that the event depends on the name and not on any
    // write.
    NetworkRoomInfo room = Game(*_server).RoomInfo;
    room.MapCreatorTag = "tag";
    Game(*_server).RoomInfo = room;
    Step(60);
    EXPECT_EQ(events.changes, 3) << "the same map name raises nothing";
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// Follows a leaver's data from the player list into the record that outlives it. The participant's
// own hero is still 0, so a 7 can only have come from the entry with its user id.
TEST_F(GameManagerTest, AMatchmadePlayerLeavingDuringLoadingKeepsItsRecordFromThePlayerList)
{
    StartSession(GameMode::Host, 0);
    _server->Spawn(*_phaseTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                   [](NetworkRunner&, NetworkObject& o)
                   { o.GetComponent<FakePhaseManager>()->Phase = GamePhase::Loading; });
    PlayerInfoNetworkStruct entry;
    entry.Uid = "a:1";
    entry.HeroId = 7;
    entry.SkinId = 701;
    entry.Nickname = "Reserved";
    Game(*_server).AllPlayerInfo.Set(0, entry);
    Step(5);
    // With a host and no clients there is a single participant, the host's own, so the loop cannot
    // pick the wrong one.
    NetParticipant* leaver = nullptr;
    for (NetworkObject* object : _server->SpawnedObjects())
    {
        if (auto* participant = object->GetComponent<NetParticipant>())
        {
            leaver = participant;
        }
    }
    ASSERT_NE(leaver, nullptr);
    leaver->matchmaking = true;
    leaver->uid = "a:1";
    // Read before the despawn, after which the participant must no longer be used.
    const PlayerRef player = leaver->PlayerRef();
    _server->Despawn(*leaver->Object());
    Step(2);
    IPlayer* snapshot = PlayerManager::GetTotalPlayer(player);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->HeroID(), 7) << "filled from the leaver's own entry";
    EXPECT_EQ(snapshot->SkinID(), 701);
    EXPECT_EQ(snapshot->PlayerName(), "Reserved");
    // NetParticipant reports a life of 2 whatever is set, so a 0 also proves that this is a
    // separate record and not the leaver itself.
    EXPECT_EQ(snapshot->Life(), 0) << "eliminated at the tick of leaving";
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// Goes through three states of the round timer: started without a map, where it stays set and the
// phase holds; with a map, where its expiry moves the phase on and resets it; and in another mode,
// where the event must not leave it running.
TEST_F(GameManagerTest, TheCrownChaserRoundTimerEndsTheRoundWithTheHighlight)
{
    StartSession(GameMode::Host, 0);
    NetworkObject* phases = _server->Spawn(*_phaseTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                                           [](NetworkRunner&, NetworkObject& o) {
                                               o.GetComponent<FakePhaseManager>()->Phase = GamePhase::Running;
                                           });
    FakeModeManager modes;
    ScopedInstance<IGameModeManager> modesInstance(&modes);
    GameManager& game = Game(*_server);
    Step(5);
    auto& manager = *phases->GetComponent<FakePhaseManager>();
    modes.mode = Data::ModeType::CrownChaser;
    UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::On, 0.0f);
    Step(10);
    EXPECT_TRUE(game._roundTimer.Get().IsRunning());
    EXPECT_EQ(manager.Phase.Get(), GamePhase::Running) << "without a map the tick does nothing";

    game.SetMap(NetworkRoomInfo::OfficialCreatorId, "Crown");
    Step(10);
    EXPECT_EQ(manager.Phase.Get(), GamePhase::POTG) << "the expired round timer asks for the highlight";
    EXPECT_FALSE(game._roundTimer.Get().IsRunning()) << "and is reset";

    // Puts the phase back by hand, since the expiry above moved it to the highlight and the last
    // check needs to see it unchanged.
    manager.Phase = GamePhase::Running;
    modes.mode = Data::ModeType::Main;
    UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::On, 0.0f);
    Step(10);
    EXPECT_FALSE(game._roundTimer.Get().IsRunning()) << "the round timer is the crown chaser's only";
    EXPECT_EQ(manager.Phase.Get(), GamePhase::Running);
}

} // namespace
} // namespace Vantrel::Engine::Testing
