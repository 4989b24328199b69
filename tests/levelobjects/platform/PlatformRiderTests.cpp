/*
 * Checks that a runner is carried by a moving platform on a rail, that it stops being a rider when
 * it should, and that the platform manager copes with wrong indexes and players. Build makes the
 * peer, floor, rail and platform, and RunnerOnPlatform adds a runner and waits until the platform
 * lists it. The platform's rider list and the runner's own ride are two records of one fact, so
 * the tests compare both after a change. Build has to run before the pointers are used.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

#include "match/core/levelobjects/PlatformObjectEvent.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A moving platform of length 4 on a rail, with a real runner standing on it, on a single-player peer.
class PlatformRiderTest : public RidePeers
{
protected:
    NetworkRunner* _single = nullptr;
    MovingPlatform* _platform = nullptr;
    InteractionRail* _rail = nullptr;

    void Build(Grid start, Grid end)
    {
        _single = &StartSingle();
        AddFloor();
        _rail = &AddRail(*_single, start, end);
        // The platform has to start on the rail's centre cell. Integer division finds it exactly
        // only when both sums are even, as for (0, 3) to (6, 7), which gives (3, 5).
        const Grid center{(start.X + end.X) / 2, (start.Y + end.Y) / 2};
        _platform = &AddMovingPlatform(
            *_single, Vector3(static_cast<float>(center.X), static_cast<float>(center.Y), 0.0f), 4);
        // This comes after the rail is registered, because the rail manager is asked for a rail at
        // that cell. It also registers the platform, which gets index 0 as the first one.
        PutOnRail(*_single, center, RailObjectMode::Normal, *_platform);
    }

    MovingAgent& RunnerOnPlatform()
    {
        // The runner starts slightly above the platform and drops onto it, so it becomes a rider
        // through the trigger and not by a direct call.
        MovingAgent& agent = SpawnAgent(_platform->transform().Position() + Vector3(0.0f, 0.05f, 0.0f));
        // EXPECT is used because a GoogleTest ASSERT can't stand in a function that returns a
        // value.
        EXPECT_GE(StepUntil([&] { return _platform->IsRider(agent.PlayerRef()); }, 60), 0);
        return agent;
    }
};

TEST_F(PlatformRiderTest, ARiderKeepsItsPlaceOnThePlatformWhereverTheRailTakesIt)
{
    struct Case
    {
        Grid start, end;
    };
    for (const Case& c : {Case{{0, 4}, {8, 4}}, Case{{0, 2}, {0, 8}}, Case{{0, 3}, {6, 7}}})
    {
        SCOPED_TRACE(std::to_string(c.end.X) + "," + std::to_string(c.end.Y));
        Build(c.start, c.end);
        MovingAgent& agent = RunnerOnPlatform();
        // The height difference stored below is the reference for the whole ride, so the runner
        // must have landed before it is measured.
        ASSERT_GE(StepUntil([&] { return Movement(agent).IsGrounded.Get(); }, 120), 0);
        Manager<InteractionRailManager>(*_single).MoveAll();
        Step(2);
        float travelled = 0.0f;
        const float standing = agent.transform().Position().y - _platform->transform().Position().y;
        // Three seconds: out to one end, back through the middle to the other. Each tick the rider moves
        // along by exactly the platform's move plus what its own step covered, and keeps standing on it.
        for (int i = 0; i < 180; ++i)
        {
            const Vector3 platformBefore = _platform->transform().Position();
            const Vector3 riderBefore = agent.transform().Position();
            Step();
            const Vector3 carried = _platform->transform().Position() - platformBefore;
            const Vector3 own = Movement(agent).Velocity.Get() * _single->DeltaTime();
            const Vector3 moved = agent.transform().Position() - riderBefore;
            // With a platform move of 0.05 and no speed of its own, the runner must move 0.05 too.
            // Only x is summed this way; height is checked as a constant distance from the
            // platform.
            ASSERT_NEAR(moved.x, carried.x + own.x, Tolerance()) << "tick " << i;
            ASSERT_NEAR(agent.transform().Position().y - _platform->transform().Position().y, standing, 0.02f)
                << "tick " << i;
            ASSERT_TRUE(Movement(agent).IsGrounded.Get()) << "tick " << i;
            travelled += carried.Magnitude();
        }
        // A platform that never moved would pass every check in the loop, so the distance shows
        // that there was a ride at all.
        EXPECT_GT(travelled, 5.0f);
        EXPECT_TRUE(Movement(agent).HasRide(*_platform));
        // Each case needs a fresh peer, so the fixture is restarted by hand. The last SetUp leaves
        // a started fixture for GoogleTest's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(PlatformRiderTest, RidersLeaveByTheExitTriggerAndByTheDeathEvents)
{
    Build({0, 4}, {8, 4});
    MovingAgent& agent = RunnerOnPlatform();
    const PlayerRef player = agent.PlayerRef();
    // Adding a rider twice keeps one entry; taking away one who does not ride changes nothing.
    Manager<PlatformObjectManager>(*_single).AddPlayer(0, player);
    EXPECT_EQ(_platform->Riders().size(), 1u);
    Manager<PlatformObjectManager>(*_single).RemovePlayer(0, PlayerRef::FromPlayerId(9));
    EXPECT_EQ(_platform->Riders().size(), 1u);

    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::Dead, player);
    EXPECT_FALSE(_platform->IsRider(player));
    EXPECT_FALSE(Movement(agent).HasRide(*_platform));
    // The runner still stands on the platform and causes no new enter trigger, so it is added
    // again by hand before the next event.
    Manager<PlatformObjectManager>(*_single).AddPlayer(0, player);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, player);
    EXPECT_TRUE(_platform->Riders().empty());

    // Walking off the end: the exit trigger lets the runner go.
    Manager<PlatformObjectManager>(*_single).AddPlayer(0, player);
    // The script pushes the input to the right, while the platform rests because MoveAll is not
    // called in this test.
    agent.script = std::make_shared<MovingAgent::Script>(
        [](MovingAgent& a, std::int32_t) { a.NetworkCC()->InputDirection = Vector2(1.0f, 0.0f); });
    ASSERT_GE(StepUntil([&] { return !_platform->IsRider(player); }, 300), 0);
    EXPECT_FALSE(Movement(agent).HasRide(*_platform));
    // The platform is 4 long, so its edge lies 2 units from its centre.
    EXPECT_GT(agent.transform().Position().x, _platform->transform().Position().x + 2.0f);
}

TEST_F(PlatformRiderTest, CallsNamingNoPlatformOrAGoneRunnerAreLoggedAndChangeNothing)
{
    Build({0, 4}, {8, 4});
    PlatformObjectManager& manager = Manager<PlatformObjectManager>(*_single);
    // Only index 0 exists here. The three values lie below the range, directly after its end and
    // far beyond it.
    for (const std::int32_t index : {-1, 1, 7})
    {
        manager.AddPlayer(index, _single->LocalPlayer());
        manager.RemovePlayer(index, _single->LocalPlayer());
    }
    EXPECT_TRUE(Logged("No platform -1"));
    EXPECT_TRUE(Logged("No platform 7"));
    // The index is valid this time, so the missing runner is the only reason for the refusal.
    manager.AddPlayer(0, PlayerRef::FromPlayerId(5));
    EXPECT_TRUE(_platform->Riders().empty());
    EXPECT_TRUE(Logged("No runner of player"));

    // Registering twice keeps one index; after the first of three goes the others are 0 and 1.
    MovingPlatform& second = AddMovingPlatform(*_single, {20.0f, 4.0f, 0.0f}, 4);
    MovingPlatform& third = AddMovingPlatform(*_single, {30.0f, 4.0f, 0.0f}, 4);
    manager.Register(second);
    manager.Register(second);
    manager.Register(third);
    EXPECT_EQ(manager.Count(), 3u);
    EXPECT_EQ(third.PlatformIndex(), 2);
    manager.Remove(*_platform);
    // Indexes close up after a removal: second goes from 1 to 0 and third from 2 to 1. Calls name
    // platforms by index, so a stored index that stayed behind would reach the wrong one.
    EXPECT_EQ(second.PlatformIndex(), 0);
    EXPECT_EQ(third.PlatformIndex(), 1);
}

} // namespace
} // namespace Vantrel::Engine::Testing
