/*
 * Runs a host or dedicated server with its clients in one process and checks when the loading
 * barrier of each peer opens. A test starts a session, resets the barriers as a scene switch
 * would, reports some peers as loaded and steps the session until the barriers open or a wait has
 * passed. The server gathers the reports, so steps must run between a report and the check of its
 * effect on other peers. Dedicated servers differ from hosts in having a wait that ends, and the
 * reservation tests add players who are expected but may not be connected.
 */
#include "tests/session/game/GameTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class SyncedLoadingTest : public GamePeers
{
protected:
    // Every peer starts a scene switch, then those in `loaded` report.
    void SwitchScene()
    {
        for (NetworkRunner* runner : Peers())
        {
            Barrier(*runner).Reset();
        }
    }
    void Load(NetworkRunner& runner) { Barrier(runner).OnLocalLoaded(); }
    bool OpenOn(NetworkRunner& runner) { return Barrier(runner).AllSynced(); }
    // Not the opposite of ClosedEverywhere: with one barrier open and another closed both return
    // false. With no clients the answer is the server's alone.
    bool OpenEverywhere()
    {
        return std::all_of(_clients.begin(), _clients.end(), [&](NetworkRunner* r) { return OpenOn(*r); }) &&
               OpenOn(*_server);
    }
    bool ClosedEverywhere()
    {
        return std::none_of(_clients.begin(), _clients.end(), [&](NetworkRunner* r) { return OpenOn(*r); }) &&
               !OpenOn(*_server);
    }
};

TEST_F(SyncedLoadingTest, AHostSessionOpensWhenEveryHumanHasReportedAndNeverWaitsForABot)
{
    StartSession(GameMode::Host, 2);
    SpawnBot(7);
    // Four is the host's own player, two clients and the bot, so the bot is known to be present
    // before the barrier has to ignore it.
    ASSERT_GE(StepUntil([] { return PlayerManager::ActivePlayerCount() == 4; }), 0);
    EXPECT_EQ(SyncedLoadingManager::Instance() != nullptr, true);
    SwitchScene();
    Load(*_server);
    Load(*_clients[0]);
    Step(120);
    EXPECT_TRUE(ClosedEverywhere()) << "one human has not reported";
    Load(*_clients[1]);
    EXPECT_GE(StepUntil([&] { return OpenEverywhere(); }), 0);
    // 2400 steps is longer than a dedicated server's wait, which the tests below see end between
    // steps 1500 and 2100.
    Step(40 * 60);
    EXPECT_TRUE(OpenEverywhere()) << "a host runs no time-out";
    EXPECT_FALSE(Logged("Timeout"));
}

TEST_F(SyncedLoadingTest, TheLastMissingPlayerLeavingOpensTheBarrier)
{
    despawnLeaversRecords = true;
    StartSession(GameMode::Host, 2);
    SwitchScene();
    Load(*_server);
    Load(*_clients[0]);
    Step(60);
    ASSERT_TRUE(ClosedEverywhere());
    Platform::Task<> leaving = _clients[1]->Shutdown(false);
    // Asks the two remaining peers only, because the leaver's runner is shutting down and its
    // barrier no longer matters.
    EXPECT_GE(StepUntil([&] { return OpenOn(*_server) && OpenOn(*_clients[0]); }), 0);
}

TEST_F(SyncedLoadingTest, AReportCountsForItsSenderOnly)
{
    StartSession(GameMode::Host, 2);
    SwitchScene();
    Load(*_server);
    // A client names the other client in its report.
    Barrier(*_clients[0]).RPC_ReportToServer(_clients[1]->LocalPlayer());
    Step(120);
    // The server records the peer the report came from, not the player named in its argument, so
    // one client cannot stand in for another.
    EXPECT_TRUE(Barrier(*_server).SpawnedPlayerRefs().contains(_clients[0]->LocalPlayer()));
    EXPECT_FALSE(Barrier(*_server).SpawnedPlayerRefs().contains(_clients[1]->LocalPlayer()));
    EXPECT_TRUE(ClosedEverywhere());
}

TEST_F(SyncedLoadingTest, ANewSceneSwitchClosesTheBarrierOnEveryPeer)
{
    StartSession(GameMode::Host, 2);
    SwitchScene();
    for (NetworkRunner* runner : Peers())
    {
        Load(*runner);
    }
    ASSERT_GE(StepUntil([&] { return OpenEverywhere(); }), 0);
    Step(10);
    SwitchScene();
    // No step runs between the switch and this check, so each peer has to close by its own reset
    // and not by word from the server. The 60 steps that follow show that late network state does
    // not reopen it.
    EXPECT_TRUE(ClosedEverywhere()) << "no peer passes on the previous switch's value";
    Step(60);
    EXPECT_TRUE(ClosedEverywhere());
    for (NetworkRunner* runner : Peers())
    {
        Load(*runner);
    }
    EXPECT_GE(StepUntil([&] { return OpenEverywhere(); }), 0);
}

TEST_F(SyncedLoadingTest, ADedicatedServerDisconnectsLatePlayersAtItsTimeOut)
{
    StartSession(GameMode::Server, 3);
    SwitchScene();
    Load(*_server);
    Load(*_clients[0]);
    Load(*_clients[1]);
    // Taken while the client is still connected, because the log check needs the reference after
    // the wait has ended.
    const PlayerRef late = _clients[2]->LocalPlayer();
    // The barrier is closed at step 1500 and must open within 600 more, without the third client
    // having reported.
    Step(25 * 60);
    EXPECT_TRUE(ClosedEverywhere());
    EXPECT_GE(
        StepUntil([&] { return OpenOn(*_server) && OpenOn(*_clients[0]) && OpenOn(*_clients[1]); }, 10 * 60),
        0);
    EXPECT_TRUE(Logged("Player " + late.ToString() + " failed to load in time"));
    EXPECT_GE(StepUntil([&] { return !_clients[2]->IsRunning(); }), 0) << "the late player is disconnected";
}

TEST_F(SyncedLoadingTest, ADedicatedServerWithASingleHumanKeepsWaiting)
{
    StartSession(GameMode::Server, 1);
    SwitchScene();
    Load(*_server);
    Step(35 * 60);
    EXPECT_FALSE(OpenOn(*_server));
    // With one human the end of the wait is logged but neither opens the barrier nor drops the
    // player, and a later report still opens it.
    EXPECT_TRUE(Logged("Timeout but single player, ignoring"));
    EXPECT_TRUE(_clients[0]->IsRunning());
    Load(*_clients[0]);
    EXPECT_GE(StepUntil([&] { return OpenEverywhere(); }), 0);
}

class ReservedLoadingTest : public SyncedLoadingTest
{
protected:
    FakeOrchestrator _orchestrator;
    // Declared after the fake it points to, so it is destroyed first and the instance does not
    // outlive its object.
    ScopedInstance<IOrchestratorServiceClient> _orchestratorInstance{&_orchestrator};
};

TEST_F(ReservedLoadingTest, ADedicatedServerWaitsForAReservedPlayerWhoHasNotComeUntilItsWaitEnds)
{
    // Three names are reserved but two are expected, as the bot's is not counted. With one client
    // loaded the log reads 1 more of 2.
    _orchestrator.Reserve({"alice", "bob", "bot-Novice-0"});
    StartSession(GameMode::Server, 1);
    SwitchScene();
    Load(*_server);
    Load(*_clients[0]);
    Step(25 * 60);
    EXPECT_TRUE(ClosedEverywhere()) << "bob is expected and has not come";
    EXPECT_TRUE(Logged("Waiting for 1 more of the 2 expected players"));
    EXPECT_GE(StepUntil([&] { return OpenEverywhere(); }, 10 * 60), 0) << "the wait ended";
    EXPECT_TRUE(_clients[0]->IsRunning());
}

TEST_F(ReservedLoadingTest, ADedicatedServerOpensAsSoonAsEveryReservedPlayerHasLoaded)
{
    _orchestrator.Reserve({"alice", "bob"});
    StartSession(GameMode::Server, 2);
    SwitchScene();
    Load(*_server);
    Load(*_clients[0]);
    Step(120);
    EXPECT_TRUE(ClosedEverywhere());
    Load(*_clients[1]);
    // At most 420 steps have passed by now, well under the 1500 at which the wait is still
    // running, so it is the second report that opens the barrier.
    EXPECT_GE(StepUntil([&] { return OpenEverywhere(); }, 5 * 60), 0);
}

TEST_F(ReservedLoadingTest, ADedicatedServerWhoseReservedPlayersHaveNotLoadedKeepsWaitingPastItsWait)
{
    // A refused connection leaves nothing behind; the players expected are still to come.
    _orchestrator.Reserve({"alice", "bob"});
    // No client connects at all, so this covers an ended wait with nobody loaded, which must not
    // open the barrier.
    StartSession(GameMode::Server, 0);
    SwitchScene();
    Load(*_server);
    Step(35 * 60);
    EXPECT_FALSE(OpenOn(*_server));
    EXPECT_TRUE(Logged("Timeout but no player has loaded, waiting on"));
}

// The component sits on a plain object with no session behind it, so both calls have to work
// without a runner and answer closed.
TEST_F(SyncedLoadingTest, ClosedBeforeItIsSpawned)
{
    Platform::GameObject& object = Platform::GameObject::Create("Loose");
    auto& barrier = object.AddComponent<SyncedLoadingManager>();
    EXPECT_FALSE(barrier.AllSynced());
    barrier.Reset();
    EXPECT_FALSE(barrier.AllSynced());
}

} // namespace
} // namespace Vantrel::Engine::Testing
