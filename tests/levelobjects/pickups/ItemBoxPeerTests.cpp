/*
 * Takes an item box through sessions of one authority and its clients, checking that the box
 * changes on the authority first and on the clients only once a call reaches them. SetUp leaves
 * one shown box at kBox and every human runner away from it, so each test starts from the same
 * point. The tests then move runners onto the box, or call a manager or trigger directly, and step
 * frames until a condition holds. State, timer and item slots are judged mainly on _server, while
 * ShownEverywhere covers all peers.
 */
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "tests/levelobjects/support/EventRecorder.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::ItemBox;
using LevelObjects::ItemBoxState;

struct ItemBoxSetup
{
    const char* name;
    GameMode authority;
    int clients;
};

const ItemBoxSetup kItemBoxSetups[] = {{"host and two clients", GameMode::Host, 2},
                                       {"server and three clients", GameMode::Server, 3}};

class ItemBoxPeerTest : public LevelObjectsFixture, public ::testing::WithParamInterface<ItemBoxSetup>
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartWithObjects(GetParam().authority, GetParam().clients, 0);
        PlaceItemBox(kBox);
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }), 0);
    }

    static constexpr Cell kBox{2, 0};
};

TEST_P(ItemBoxPeerTest, ARunnerWithAFreeSlotTakesTheBoxOnceOnEveryPeerAndItComesBackAfterItsInterval)
{
    const PlayerRef taker = HumanRefs().back();
    // The slot has to be empty at the start, because a runner that already holds an item goes
    // through the box without a hit and the wait below would run out.
    ASSERT_FALSE(RunnerOf(taker).FullItem());
    MoveOnto(taker, kBox);
    // The wait ends on the first frame in which the server's box is hidden. The checks on the
    // clients rely on that: further frames stepped in between could let the call arrive and hide
    // their boxes too.
    ASSERT_GE(StepUntil([&] { return !At<ItemBox>(*_server, kBox).IsShown(); }), 0);
    const int takenAt = _server->Tick().Raw;
    EXPECT_TRUE(RunnerOf(taker).FullItem()) << "the runner got an item slot";
    EXPECT_EQ(At<ItemBox>(*_server, kBox).State, ItemBoxState::WaitingRespawn);
    for (NetworkRunner* client : _clients)
    {
        EXPECT_TRUE(At<ItemBox>(*client, kBox).IsShown())
            << "a client hides the box only when the call arrives";
    }
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);

    // Counted in the server's ticks: a loaded machine runs several ticks in one frame.
    const int interval = static_cast<int>(
        std::ceil(At<ItemBox>(*_server, kBox).RespawnInterval() * static_cast<float>(_server->TickRate())));
    MoveAway(taker);
    // The interval is rounded up to whole ticks. With 3 s and 60 ticks a second, for example, 180
    // ticks have to pass between takenAt and the box's return on the server.
    ASSERT_GE(StepUntil([&] { return At<ItemBox>(*_server, kBox).IsShown(); }, 600), 0);
    EXPECT_GE(_server->Tick().Raw - takenAt, interval) << "not before its respawn interval";
    // The server shows its box before the clients hear of it, so they get a wait of their own.
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 600), 0);
    EXPECT_EQ(At<ItemBox>(*_server, kBox).State, ItemBoxState::Idle);
}

TEST_P(ItemBoxPeerTest, ARunnerThatHoldsAnItemPassesThroughAndTheBoxStays)
{
    const PlayerRef holder = HumanRefs().front();
    RunnerOf(holder).AcquireItem();
    ASSERT_TRUE(RunnerOf(holder).FullItem());
    EventRecorder<LevelObjects::ItemBoxEvent> events;
    MoveOnto(holder, kBox);
    // Nothing is expected to happen, so there is no condition to wait for. A fixed run of frames
    // gives a wrong hit time to show up.
    Step(30);
    EXPECT_EQ(events.Count([](const auto& e) { return e.EventType == LevelObjects::ItemBoxEvent::E::Hit; }),
              0);
    EXPECT_TRUE(ShownEverywhere(kBox, true));
    EXPECT_EQ(At<ItemBox>(*_server, kBox).State, ItemBoxState::Idle);
}

TEST_P(ItemBoxPeerTest, TwoRunnersEnteringInOneTickLeaveOneHitTheSecondIsRefused)
{
    EventRecorder<LevelObjects::ItemBoxEvent> events;
    const std::vector<PlayerRef> players = HumanRefs();
    // No frame is stepped between the two moves, so both runners are already on the box when the
    // next tick looks for touches.
    MoveOnto(players[0], kBox);
    MoveOnto(players[1], kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    // These frames leave room for a late second hit to be recorded before the hits are counted.
    Step(10);
    std::vector<PlayerRef> hitters;
    for (const LevelObjects::ItemBoxEvent& e : events.events)
    {
        if (e.EventType == LevelObjects::ItemBoxEvent::E::Hit)
        {
            hitters.push_back(e.PlayerRef);
        }
    }
    // One Hit is expected in total, although three or four peers run in the test.
    ASSERT_EQ(hitters.size(), 1u);
    // Which runner is served first is left open. If the recorded hit names players[0], the refused
    // one is players[1], and the other way round.
    const PlayerRef other = hitters[0] == players[0] ? players[1] : players[0];
    EXPECT_TRUE(RunnerOf(hitters[0]).FullItem());
    EXPECT_FALSE(RunnerOf(other).FullItem()) << "the second touch came after the box left Idle";
}

TEST_P(ItemBoxPeerTest, ARoundResetBringsBackATakenBoxAtOnceWithItsTimerStopped)
{
    const PlayerRef taker = HumanRefs().front();
    MoveOnto(taker, kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    // Without a running timer here, the check at the end that it has stopped would prove nothing.
    ASSERT_TRUE(At<ItemBox>(*_server, kBox).RespawnTimer.IsRunning());
    MoveAway(taker);
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    const int frames = StepUntil([&] { return ShownEverywhere(kBox, true); }, 120);
    ASSERT_GE(frames, 0);
    // At 60 frames a second the interval would take 180 frames, so a return in fewer than 60 can't
    // come from the timer.
    EXPECT_LT(frames, 60) << "well before the respawn interval of 3 s";
    EXPECT_EQ(At<ItemBox>(*_server, kBox).State, ItemBoxState::Idle);
    EXPECT_FALSE(At<ItemBox>(*_server, kBox).RespawnTimer.IsRunning());
}

TEST_P(ItemBoxPeerTest, ACallForACellNoPickUpHoldsIsLoggedAndChangesNothing)
{
    const PlayerRef player = HumanRefs().front();
    // The only box placed is at (2, 0), so neither of these cells holds anything.
    ItemBoxes(*_server).Hit(Cell{40, 40}, player);
    ItemBoxes(*_server).Respawn(Cell{-7, 3});
    Step(20);
    EXPECT_TRUE(Logged("ItemBoxManager: no object holds the cell (40, 40)"));
    EXPECT_TRUE(Logged("ItemBoxManager: no object holds the cell (-7, 3)"));
    EXPECT_TRUE(ShownEverywhere(kBox, true));
    EXPECT_FALSE(RunnerOf(player).FullItem());
    // A client never starts a change: its wrapper does nothing.
    ItemBoxes(*_clients[0]).Hit(kBox, _clients[0]->LocalPlayer());
    // Had the client's call gone out, these frames would let its effect reach the peers.
    Step(20);
    EXPECT_TRUE(ShownEverywhere(kBox, true));
}

TEST_P(ItemBoxPeerTest, ATouchOnAClientsCopyChangesNothingUntilTheServersCallArrives)
{
    NetworkRunner& client = *_clients[0];
    ItemBox& copy = At<ItemBox>(client, kBox);
    Platform::Collider* runnerCollider = RunnerOf(client.LocalPlayer()).GetComponent<Platform::Collider>();
    ASSERT_NE(runnerCollider, nullptr);
    // The trigger is called by hand on the client's copy alone. The server's runner stays away
    // from the server's box, so a change could come only from this call.
    copy.OnTriggerEnter(*runnerCollider);
    Step(20);
    EXPECT_TRUE(ShownEverywhere(kBox, true));
    EXPECT_FALSE(RunnerOf(client.LocalPlayer()).FullItem());
}

INSTANTIATE_TEST_SUITE_P(Peers, ItemBoxPeerTest, ::testing::ValuesIn(kItemBoxSetups),
                         [](const ::testing::TestParamInfo<ItemBoxSetup>& info) {
                             // The authority alone tells the two setups apart. GoogleTest needs
                             // unique names without spaces, so a second setup with the same
                             // authority would need a longer name here.
                             return info.param.authority == GameMode::Host ? std::string("Host")
                                                                           : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
