/*
 * Checks that a touched block counts down, warns, breaks and comes back, on peers stepped by hand
 * in one process. The tests follow it through the state of the server's block, the IsWhole flag on
 * the peers and the recorded events. Warnings are caught by swapping the debug log sink and
 * storing the time of each matching line. Blocks are placed before the race starts, and the
 * runners are then moved away so that no touch comes early.
 */
#include "framework/debug/DebugPrint.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/levelobjects/blocks/TouchDropBlockEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "tests/levelobjects/blocks/BlocksFixture.h"
#include "tests/levelobjects/support/EventRecorder.h"

#include <cmath>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::TouchDropBlockEvent;
using State = TouchDropBlock::DropBlockState;

class TouchDropBlockTest : public BlocksFixture
{
protected:
    void SetUp() override
    {
        BlocksFixture::SetUp();
        auto& logger = Core::DebugPrint::Instance();
        logger.Init(true, true);
        logger.IsSaveFile = false;
        // The lambda holds this, so it must not stay installed after the test; TearDown puts the
        // old sink back before anything else is torn down. Matching lines from all peers land in
        // the one list.
        _previousSink = Platform::Debug::SetSink(
            [this](Platform::LogType, std::string_view message)
            {
                if (message.find(TouchDropBlock::WarningLogLine) != std::string_view::npos)
                {
                    _warnings.push_back(Platform::Time::TimeAsDouble());
                }
            });
    }

    void TearDown() override
    {
        Platform::Debug::SetSink(_previousSink);
        BlocksFixture::TearDown();
        Core::DebugPrint::Destroy();
    }

    void RaceWithRunnersAway()
    {
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return Drop(*_server, kFirst).State() == State::Idle; }), 0);
    }

    TouchDropBlock& Drop(NetworkRunner& runner, Cell key) { return At<TouchDropBlock>(runner, key); }
    // True when the peers agree on the given value. While some have broken the block and others
    // have not, it is false for both arguments, so a false result for one value does not mean the
    // other holds.
    bool WholeEverywhere(Cell key, bool whole)
    {
        for (NetworkRunner* runner : Peers())
        {
            if (Drop(*runner, key).IsWhole() != whole)
            {
                return false;
            }
        }
        return true;
    }
    void StandOn(PlayerRef player, float x) { MoveTo(player, Platform::Vector3(x, 0.5f, 0.0f)); }

    static constexpr Cell kFirst{0, 0};
    static constexpr Cell kSecond{1, 0};
    static constexpr float kFirstX = 40.0f;
    static constexpr float kSecondX = 46.0f;

    Platform::LogRouter::Sink _previousSink;
    std::vector<double> _warnings;
};

struct ScheduleCase
{
    const char* name;
    float duration;
    int warnings;
    // The values fit a spacing of duration / (warnings + 1), starting at 0: 2.0 / 4 gives 0, 0.5
    // and 1.0, and 1.5 / 3 gives 0 and 0.5. Two spacings, here 1 s, remain between the last
    // warning and the break.
    std::vector<double> offsets; // seconds after the countdown starts
};

class TouchDropScheduleTest : public TouchDropBlockTest, public ::testing::WithParamInterface<ScheduleCase>
{
};

TEST_P(TouchDropScheduleTest, TheWarningsComeEvenlyBeforeTheBreakAndTheBlockReturnsAfterItsRespawnTime)
{
    const ScheduleCase& c = GetParam();
    StartBlocks(GameMode::Host, 1);
    PlaceTouchDropBlock(kFirst, kFirstX, c.duration, 1.0f, c.warnings);
    RaceWithRunnersAway();
    EventRecorder<TouchDropBlockEvent> events;
    _warnings.clear();
    const PlayerRef player = HumanRefs().front();
    StandOn(player, kFirstX);
    ASSERT_GE(StepUntil([&] { return Drop(*_server, kFirst).State() == State::StartDrop; }, 30), 0);
    // Taken on the step where the server is first seen counting down. The clock is compared with
    // the log times, the tick with the length of the countdown: 120 or 90 ticks, give or take 2.
    const double start = Platform::Time::TimeAsDouble();
    const std::int32_t startTick = _server->Tick().Raw;
    // The server breaks it once the countdown is over; the other peers follow when its state reaches them,
    // which under a loaded machine can take a good many more frames of this process.
    ASSERT_GE(StepUntil([&] { return !Drop(*_server, kFirst).IsWhole(); }, 4 * 60), 0);
    EXPECT_NEAR(_server->Tick().Raw - startTick, std::lround(c.duration * 60.0f), 2);
    EXPECT_EQ(Drop(*_server, kFirst).State(), State::Drop);
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, false); }, 4 * 60), 0);

    // Every peer plays the warnings once its call arrives: the server's come at the offsets.
    ASSERT_EQ(_warnings.size(), c.offsets.size() * Peers().size());
    // The count above covers the peers together. Here one warning within 1.5 frames (25 ms) of an
    // offset is enough, since other peers may play theirs later. With no offsets the loop is empty
    // and the count alone must be 0.
    for (double offset : c.offsets)
    {
        const bool heard = std::any_of(_warnings.begin(), _warnings.end(),
                                       [&](double at) { return std::abs(at - start - offset) < 1.5 / 60.0; });
        EXPECT_TRUE(heard) << "a warning " << offset << " s after the start";
    }

    // A runner still standing there would start a new countdown once the block is back, and the
    // state would not stay Idle.
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, true); }, 3 * 60), 0);
    EXPECT_EQ(Drop(*_server, kFirst).State(), State::Idle);
    const auto count = [&](TouchDropBlockEvent::E type)
    { return events.Count([type](const TouchDropBlockEvent& e) { return e.EventType == type; }); };
    EXPECT_EQ(count(TouchDropBlockEvent::E::StartDrop), 1);
    EXPECT_EQ(count(TouchDropBlockEvent::E::Drop), 1);
    EXPECT_EQ(count(TouchDropBlockEvent::E::Respawn), 1);
}

INSTANTIATE_TEST_SUITE_P(Schedules, TouchDropScheduleTest,
                         ::testing::Values(ScheduleCase{"ThreeInTwoSeconds", 2.0f, 3, {0.0, 0.5, 1.0}},
                                           ScheduleCase{"TwoInOneAndAHalf", 1.5f, 2, {0.0, 0.5}},
                                           ScheduleCase{"Silent", 2.0f, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchDropBlockTest, TwoRunnersTouchingAtOnceStartOneCountdownAndTheNextOneBeginsOnlyOnceTheBlockIsBack)
{
    StartBlocks(GameMode::Server, 2);
    PlaceTouchDropBlock(kFirst, kFirstX, 0.5f, 2.0f);
    PlaceTouchDropBlock(kSecond, kSecondX, 0.5f, 2.0f);
    RaceWithRunnersAway();
    EventRecorder<TouchDropBlockEvent> events;
    const std::vector<PlayerRef> players = HumanRefs();
    StandOn(players[0], kFirstX);
    // Both runners land before the next step, so their touches come together. The second must
    // neither start nor queue a countdown of its own.
    StandOn(players[1], kFirstX);
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, false); }, 2 * 60), 0);
    EXPECT_EQ(events.Count([](const TouchDropBlockEvent& e)
                           { return e.EventType == TouchDropBlockEvent::E::StartDrop; }),
              1);
    EXPECT_EQ(Drop(*_server, kSecond).State(), State::Idle) << "the other block is left alone";
    // Broken, the block forgets its touches; whole again, the runners still on it start the next countdown.
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, true); }, 3 * 60), 0);
    ASSERT_GE(StepUntil([&] { return Drop(*_server, kFirst).State() == State::StartDrop; }, 30), 0);
    EXPECT_EQ(events.Count([](const TouchDropBlockEvent& e)
                           { return e.EventType == TouchDropBlockEvent::E::StartDrop; }),
              2);
}

TEST_F(TouchDropBlockTest, TheDeathOfTheOnlyRunnerAndTheRoundResultMakeEveryBlockWholeAgain)
{
    StartBlocks(GameMode::Server, 2);
    PlaceTouchDropBlock(kFirst, kFirstX, 0.25f, 10.0f);
    PlaceTouchDropBlock(kSecond, kSecondX, 0.25f, 10.0f);
    RaceWithRunnersAway();
    const std::vector<PlayerRef> players = HumanRefs();
    StandOn(players[0], kFirstX);
    StandOn(players[1], kSecondX);
    ASSERT_GE(
        StepUntil([&] { return WholeEverywhere(kFirst, false) && WholeEverywhere(kSecond, false); }, 120), 0);
    MoveAway(players[0]);
    MoveAway(players[1]);
    // With a respawn time of 10 s, a block that is whole again within 60 steps owes it to this
    // event and not to its timer.
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef());
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, true) && WholeEverywhere(kSecond, true); }, 60),
              0);
    EXPECT_EQ(Drop(*_server, kFirst).State(), State::Idle);
    EXPECT_EQ(Drop(*_server, kSecond).State(), State::Idle);

    StandOn(players[0], kFirstX);
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, false); }, 120), 0);
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntil([&] { return WholeEverywhere(kFirst, true); }, 60), 0);
    // AllDead leaves the blocks Idle and touchable, as the step onto the first one has just shown.
    // The round's end leaves Wait, although a runner still stands on the block.
    EXPECT_EQ(Drop(*_server, kFirst).State(), State::Wait);
}

TEST_F(TouchDropBlockTest, WarningsStillRunThroughABreakButEndWithTheBlock)
{
    StartBlocks(GameMode::Server, 2);
    // The break comes long before the last warning: the warnings go on after it.
    PlaceTouchDropBlock(kFirst, kFirstX, 3.0f, 10.0f, 2);
    RaceWithRunnersAway();
    _warnings.clear();
    for (NetworkRunner* runner : Peers())
    {
        // Called directly on the peers' own blocks, without a touch. The fixture's Drop() finds
        // the block and the block's Drop() breaks it, at once instead of after 3 s.
        Drop(*runner, kFirst).StartDrop();
        Drop(*runner, kFirst).Drop();
    }
    Step(2);
    EXPECT_EQ(_warnings.size(), Peers().size()) << "the first warning of each peer";
    // With a spacing of 3.0 / (2 + 1) = 1 s the second warning is due about 60 steps after the
    // start; 2 + 96 steps reach past it.
    Step(static_cast<int>(1.6 * 60));
    EXPECT_EQ(_warnings.size(), 2 * Peers().size()) << "the second one after the break";

    _warnings.clear();
    for (NetworkRunner* runner : Peers())
    {
        Drop(*runner, kFirst).StartDrop();
        Platform::Object::Destroy(&Drop(*runner, kFirst).gameObject());
    }
    // Two seconds cover the moment of the second warning, so one that outlived its block would
    // raise the count.
    Step(2 * 60);
    EXPECT_EQ(_warnings.size(), Peers().size()) << "only the warnings before the blocks went";
}

} // namespace
} // namespace Vantrel::Engine::Testing
