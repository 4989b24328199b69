#include "levelobjects/blocks/PushingBlockEvent.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "tests/levelobjects/blocks/BlocksFixture.h"
#include "tests/levelobjects/support/EventRecorder.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::PushingBlockEvent;
using Mode = PushingBlock::AnimationMode;

class PushingBlockPeerTest : public BlocksFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void SetUp() override
    {
        BlocksFixture::SetUp();
        StartBlocks(GetParam(), 2);
    }

    void RaceWithRunnersAway()
    {
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).IsEnabled(); }), 0);
    }

    static int Count(const EventRecorder<PushingBlockEvent>& events, PushingBlockEvent::E type)
    {
        return events.Count([type](const PushingBlockEvent& e) { return e.EventType == type; });
    }

    // The runner stands beside the block (side −1: left of it) and pushes towards it until the block
    // starts to move or the ticks run out.
    int PushFrom(PlayerRef player, float side, int ticks)
    {
        MoveTo(player, CellCentre(kBlock) + Platform::Vector3(side * 1.2f, -0.45f, 0.0f));
        Steer(player, -side);
        return StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Moving; }, ticks);
    }

    static constexpr Cell kBlock{0, 0};
};

TEST_P(PushingBlockPeerTest, ARunnerPushingRightFromTheLeftSlidesTheBlockOneCellInHalfASecondOnEveryPeer)
{
    PlacePushingBlock(kBlock);
    RaceWithRunnersAway();
    EventRecorder<PushingBlockEvent> events;
    const PlayerRef player = HumanRefs().front();
    ASSERT_GE(PushFrom(player, -1.0f, 120), 0);
    const std::int32_t start = _server->Tick().Raw;
    Steer(player, 0.0f);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Idle; }, 60), 0);
    EXPECT_NEAR(_server->Tick().Raw - start, 30, 1) << "0.5 s at 60 ticks a second";
    EXPECT_EQ(Block(*_server, kBlock).CurrentGrid(), Cell(1, 0));
    EXPECT_EQ(Block(*_server, kBlock).StartGrid(), kBlock) << "the key stays the level's cell";
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return RestsEverywhereAt(kBlock, Cell(1, 0)); }, 120), 0);
    EXPECT_EQ(Count(events, PushingBlockEvent::E::MoveRight), 1);
    EXPECT_EQ(Count(events, PushingBlockEvent::E::MoveLeft), 0);
    EXPECT_EQ(Count(events, PushingBlockEvent::E::Fall), 0) << "the floor holds it";
}

TEST_P(PushingBlockPeerTest, WallsBlocksAndWrongSidesLeaveTheBlockWhereItIs)
{
    struct Case
    {
        const char* what;
        float side;  // where the runner stands: −1 left of the block, 1 right of it
        float steer; // what it presses
        bool wall;   // a "Ground" tile in the neighbouring cell on the far side of the push
        bool block;  // another pushing block there instead
    };
    const Case cases[] = {
        {"a wall beside", -1.0f, 1.0f, true, false},
        {"another block beside", -1.0f, 1.0f, false, true},
        {"standing left, pressing left", -1.0f, -1.0f, false, false},
        {"standing right, pressing right", 1.0f, 1.0f, false, false},
    };
    // Every case in its own column of the level; each needs the race.
    std::vector<Cell> blocks;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Cell cell(static_cast<int>(i) * 6, 0);
        PlacePushingBlock(cell);
        blocks.push_back(cell);
        if (cases[i].wall)
        {
            AddTiles(Cell(cell.x + 1, 0));
        }
        if (cases[i].block)
        {
            PlacePushingBlock(Cell(cell.x + 1, 0));
        }
    }
    RaceWithRunnersAway();
    EventRecorder<PushingBlockEvent> events;
    const PlayerRef player = HumanRefs().front();
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        const Cell cell = blocks[i];
        MoveTo(player, CellCentre(cell) + Platform::Vector3(cases[i].side * 1.2f, -0.45f, 0.0f));
        // The last case's block hears the runner leave in the physics step after the teleport; pressing
        // before that would push it from afar.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(blocks.begin(), blocks.end(),
                                             [&](Cell other) {
                                                 return other == cell ||
                                                        Block(*_server, other).PusherCount() == 0;
                                             });
                      },
                      30),
                  0);
        Steer(player, cases[i].steer);
        Step(60);
        // A push against a wall starts again every other tick; once the runner lets go the block rests.
        Steer(player, 0.0f);
        Step(2);
        EXPECT_EQ(Block(*_server, cell).Mode(), Mode::Idle);
        EXPECT_EQ(Block(*_server, cell).CurrentGrid(), cell);
    }
    EXPECT_EQ(Count(events, PushingBlockEvent::E::MoveRight) + Count(events, PushingBlockEvent::E::MoveLeft),
              0);
    EXPECT_EQ(Count(events, PushingBlockEvent::E::Fall), 0);
}

TEST_P(PushingBlockPeerTest, APushHeldForASingleTickDoesNotMoveTheBlockButTwoTicksDo)
{
    PlacePushingBlock(kBlock);
    RaceWithRunnersAway();
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, CellCentre(kBlock) + Platform::Vector3(-1.2f, -0.45f, 0.0f));
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).PusherCount() == 1; }, 30), 0);
    struct Hold
    {
        int ticks;
        Cell after;
    };
    for (const Hold hold : {Hold{1, kBlock}, Hold{2, Cell(1, 0)}})
    {
        SCOPED_TRACE(hold.ticks);
        Steer(player, 1.0f);
        Step(hold.ticks);
        Steer(player, 0.0f);
        Step(60);
        EXPECT_EQ(Block(*_server, kBlock).CurrentGrid(), hold.after);
    }
    EXPECT_EQ(Block(*_server, kBlock).Mode(), Mode::Idle);
}

TEST_P(PushingBlockPeerTest, RunnersPushingFromBothSidesCancelOut)
{
    PlacePushingBlock(kBlock);
    RaceWithRunnersAway();
    const std::vector<PlayerRef> players = HumanRefs();
    ASSERT_GE(players.size(), 2u);
    MoveTo(players[0], CellCentre(kBlock) + Platform::Vector3(-1.2f, -0.45f, 0.0f));
    MoveTo(players[1], CellCentre(kBlock) + Platform::Vector3(1.2f, -0.45f, 0.0f));
    Steer(players[0], 1.0f);
    Steer(players[1], -1.0f);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).PusherCount() == 2; }, 60), 0);
    Step(60);
    EXPECT_EQ(Block(*_server, kBlock).Mode(), Mode::Idle);
    EXPECT_EQ(Block(*_server, kBlock).CurrentGrid(), kBlock);

    // One of them lets go: the other one wins.
    Steer(players[1], 0.0f);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Moving; }, 60), 0);
    Steer(players[0], 0.0f);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Idle; }, 60), 0);
    EXPECT_EQ(Block(*_server, kBlock).CurrentGrid(), Cell(1, 0));
}

TEST_P(PushingBlockPeerTest, UnsupportedBlocksFallOntoTheGroundBelowInAnEighthOfASecondPerCell)
{
    struct Case
    {
        const char* what;
        Cell cell;
        float originX;
        Cell landing;
    };
    // The floor's own centre is at y −1, as a tile's centre is at its cell's; past x 100 there is none.
    const Case cases[] = {
        {"three empty cells below", Cell(0, 3), kOriginX, Cell(0, 0)},
        {"one empty cell below", Cell(4, 1), kOriginX, Cell(4, 0)},
        {"on a tile two cells above the floor", Cell(8, 3), kOriginX, Cell(8, 3)},
        {"nothing below within reach", Cell(0, 0), 150.0f, Cell(0, -24)},
    };
    AddTiles(Cell(8, 2));
    for (const Case& c : cases)
    {
        PlacePushingBlock(c.cell, c.originX);
    }
    EventRecorder<PushingBlockEvent> events;
    LoadAndStart();
    // The server's blocks, tick by tick from before the race: when each starts and ends its fall.
    std::vector<std::int32_t> started(std::size(cases), -1), ended(std::size(cases), -1);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      bool done = true;
                      for (std::size_t i = 0; i < std::size(cases); ++i)
                      {
                          const Mode mode = Block(*_server, cases[i].cell).Mode();
                          if (started[i] < 0 && mode == Mode::Falling)
                          {
                              started[i] = _server->Tick().Raw;
                          }
                          if (started[i] >= 0 && ended[i] < 0 && mode == Mode::Idle)
                          {
                              ended[i] = _server->Tick().Raw;
                          }
                          done = done && (cases[i].cell == cases[i].landing || ended[i] >= 0);
                      }
                      return done;
                  },
                  60 * 40),
              0);
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const int cells = c.cell.y - c.landing.y;
        if (cells == 0)
        {
            EXPECT_EQ(started[i], -1) << "held up by the tile";
            continue;
        }
        EXPECT_NEAR(ended[i] - started[i], std::lround(cells * 0.125 * 60.0), 1);
    }
    Step(30);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RestsEverywhereAt(c.cell, c.landing, c.originX));
    }
    EXPECT_EQ(Count(events, PushingBlockEvent::E::Fall), 3) << "one fall each, none once landed";
}

TEST_P(PushingBlockPeerTest, ABlockPushedOffALedgeSlidesThenFallsAndTheDeathOfTheOnlyRunnerPutsItBack)
{
    // Cell 0 at x 99.6 stands on the floor's last part; cell 1 (x 100.6) is past its end.
    const float originX = 99.6f;
    PlacePushingBlock(kBlock, originX);
    RunRace();
    for (PlayerRef player : HumanRefs())
    {
        MoveAway(player);
    }
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).IsEnabled(); }), 0);
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, CellCentre(kBlock, originX) + Platform::Vector3(-1.2f, -0.45f, 0.0f));
    Steer(player, 1.0f);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Moving; }, 120), 0);
    Steer(player, 0.0f);
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() != Mode::Moving; }, 60), 0);
    ASSERT_GE(StepUntil([&] { return Block(*_server, kBlock).Mode() == Mode::Falling; }, 3), 0)
        << "the next server tick after the move starts the fall";
    ASSERT_GE(StepUntil([&] { return RestsEverywhereAt(kBlock, Cell(1, -24), originX); }, 5 * 60), 0)
        << "nothing below within reach: 24 cells";
    Step(4 * 60);
    EXPECT_TRUE(RestsEverywhereAt(kBlock, Cell(1, -24), originX)) << "and stays there until the reset";

    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef());
    const std::vector<NetworkRunner*> peers = Peers();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return RestsEverywhereAt(kBlock, kBlock, originX) &&
                             std::all_of(peers.begin(), peers.end(),
                                         [&](NetworkRunner* runner)
                                         { return Block(*runner, kBlock).IsEnabled(); });
                  },
                  60),
              0)
        << "back at the start and active again on every peer";
}

TEST_P(PushingBlockPeerTest, AClientThatHearsTheNextMoveOrTheFallWhileItsCopyStillMovesEndsThatMoveFirst)
{
    // The server only moves or drops a block at rest; a client hears a move late when that message was lost
    // and sent again, so the next command can come in while its copy still plays the move.
    struct Case
    {
        const char* what;
        Cell start;
        bool thenFall; // the next command is the fall, else a second move right
        Cell landing;
    };
    // Cell 0 at x 99.6 stands on the floor's last part, cell 1 past its end; cell −10 well on the floor.
    const float originX = 99.6f;
    const Case cases[] = {
        {"the fall off the ledge heard during the move", kBlock, true, Cell(1, -24)},
        {"a second move heard during the first", Cell(-10, 0), false, Cell(-8, 0)},
    };
    for (const Case& c : cases)
    {
        PlacePushingBlock(c.start, originX);
    }
    RaceWithRunnersAway();
    NetworkRunner& client = *Peers().at(1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PushingBlock& copy = Block(client, c.start);
        // Each command as the client's copy hears it: in its runner's scope, where its queries see its world.
        const auto hear = [&](void (PushingBlock::*command)())
        {
            const Platform::Net::RunnerScope asClient(client);
            (copy.*command)();
        };
        hear(&PushingBlock::MoveRight);
        Step(10);
        ASSERT_EQ(copy.Mode(), Mode::Moving);
        hear(c.thenFall ? &PushingBlock::Fall : &PushingBlock::MoveRight);
        Step(4 * 60);
        EXPECT_EQ(copy.Mode(), Mode::Idle);
        EXPECT_EQ(copy.CurrentGrid(), c.landing);
        EXPECT_LT((copy.transform().Position() - CellCentre(c.landing, originX)).Magnitude(), 1e-4f);
    }
}

TEST_P(PushingBlockPeerTest, BeforeTheRaceBlocksStayAndTheRoundResultPutsThemBackDisabled)
{
    PlacePushingBlock(Cell(0, 2));
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    Step(30);
    EXPECT_FALSE(Block(*_server, Cell(0, 2)).IsEnabled());
    EXPECT_EQ(Block(*_server, Cell(0, 2)).Mode(), Mode::Idle) << "disabled blocks do not fall";
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    ASSERT_GE(StepUntil([&] { return RestsEverywhereAt(Cell(0, 2), Cell(0, 0)); }, 120), 0);
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult, 60 * 30), 0);
    ASSERT_GE(StepUntil([&] { return RestsEverywhereAt(Cell(0, 2), Cell(0, 2)); }, 60), 0);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_FALSE(Block(*runner, Cell(0, 2)).IsEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, PushingBlockPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const auto& info) { return info.param == GameMode::Host ? "Host" : "Server"; });

} // namespace
} // namespace Vantrel::Engine::Testing
