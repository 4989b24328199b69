/*
 * Sends runners against a one-way platform on a single-player peer, by real jumps and falls and by
 * direct calls to the platform manager. The platform blocks from all sides until the manager is
 * initialised or the race enters its running phase. After that, passing is a matter between one
 * runner and one platform: the platform remembers the runner, and physics ignores the pair made of
 * its solid collider and that runner's controller. Tests therefore check both IsPassing and the
 * ignored pair, since the two must change together. The last test puts such a platform on a rail
 * and checks whom it carries.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/physics/Physics.h"

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

// A one-way platform of length 6 whose top is 3 units above a floor, on a single-player peer; its
// pass-through area hangs below it, so runners pass from below and stand on it from above.
class OneWayPlatformTest : public RidePeers
{
protected:
    static constexpr float kTop = 3.0f;
    NetworkRunner* _single = nullptr;
    OneWayPlatform* _platform = nullptr;
    // Filled by JumpFromBelow; heights may be compared with it only after that call.
    float _standingHeight = 0.0f;

    void SetUp() override
    {
        // The base set-up must run first, because it provides the template. The jump settings are
        // changed on the template before a runner is spawned from it, and the peer is started
        // before the floor and platform are added to it.
        RidePeers::SetUp();
        // Jumps that rise about four units, as the movement tests tune them.
        HeroMovementController& settings = *_template->GetComponent<HeroMovementController>();
        settings.JumpVerticalAccel = 0.5f;
        settings.SingleJumpMaxDuration = 0.3f;
        _single = &StartSingle();
        AddFloor();
        _platform = &AddOneWay(*_single, {0.0f, kTop, 0.0f}, 6, Grid(0, 3));
    }

    OneWayPlatformManager& Platforms() { return Manager<OneWayPlatformManager>(*_single); }

    // Jumps from the floor below the platform; the highest foot point and where the runner ends standing.
    std::pair<float, float> JumpFromBelow(MovingAgent& agent)
    {
        // StepUntil gives a negative number when the condition is not met within the limit, so
        // this fails if the runner has not landed after 120 ticks.
        EXPECT_GE(StepUntil([&] { return Movement(agent).IsGrounded.Get(); }, 120), 0);
        Step(5);
        // How far above the ground a standing runner's place is (the controller's contact offset).
        _standingHeight = agent.transform().Position().y;
        agent.UseJump();
        float highest = agent.transform().Position().y;
        // The height is sampled after every tick because the peak lies somewhere in the middle;
        // the 240 ticks also leave time to land again, so the second number is a resting height.
        for (int i = 0; i < 240; ++i)
        {
            Step();
            highest = std::max(highest, agent.transform().Position().y);
        }
        return {highest, agent.transform().Position().y};
    }
};

TEST_F(OneWayPlatformTest, ARunnerPassesThroughFromBelowAndStandsOnItFromAbove)
{
    // Without this the platform would stay solid from below and the jump would end under it.
    Platforms().Initialize();
    MovingAgent& agent = SpawnAgent({0.0f, 0.05f, 0.0f});
    const auto [highest, standing] = JumpFromBelow(agent);
    EXPECT_GT(highest, kTop);
    EXPECT_NEAR(standing, kTop + _standingHeight, 0.02f) << "it came through and stands on top";
    EXPECT_TRUE(Movement(agent).IsGrounded.Get());
    EXPECT_FALSE(_platform->IsPassing(agent.PlayerRef())) << "its collision is back once it left the area";
    EXPECT_FALSE(
        Platform::Physics::GetIgnoreCollision(*_platform->SolidCollider(), *Movement(agent).Controller()));

    // Dropped from above it lands on the platform and stays there.
    DespawnAgent(agent);
    // Starts three units above the top and never enters the area below, so the platform has no
    // reason to let it through.
    MovingAgent& dropped = SpawnAgent({1.0f, kTop + 3.0f, 0.0f});
    Step(120);
    EXPECT_NEAR(dropped.transform().Position().y, kTop + _standingHeight, 0.02f);
    EXPECT_FALSE(_platform->IsPassing(dropped.PlayerRef()));
}

TEST_F(OneWayPlatformTest, BeforeTheRaceRunsThePlatformBlocksFromEverySide)
{
    MovingAgent& agent = SpawnAgent({0.0f, 0.05f, 0.0f});
    const auto [highest, standing] = JumpFromBelow(agent);
    // The runner's head is 2 units above its foot point, so with the top at 3 the feet may rise to
    // about 1 at most.
    EXPECT_LT(highest + 2.0f, kTop + 0.01f) << "its head meets the platform";
    EXPECT_NEAR(standing, _standingHeight, 0.02f);
    EXPECT_FALSE(_platform->IsSpawned());

    // Standing in the area when the race starts lets nobody through until a new entry.
    GamePhaseChangedEvent::Trigger(GamePhase::Running);
    // The phase event alone puts the platform into play, with the same effect as calling
    // Initialize on the manager.
    EXPECT_TRUE(_platform->IsSpawned());
    Step(5);
    EXPECT_FALSE(_platform->IsPassing(agent.PlayerRef()));
}

TEST_F(OneWayPlatformTest, RunnersPassingAreSwitchedOneByOneAndUnknownCallsAreSkipped)
{
    Platforms().Initialize();
    MovingAgent& first = SpawnAgent({-2.0f, 0.05f, 0.0f}, _single, PlayerRef::FromPlayerId(1));
    MovingAgent& second = SpawnAgent({2.0f, 0.05f, 0.0f}, _single, PlayerRef::FromPlayerId(2));
    Step(2);
    Platforms().DisableCollider({0, 3}, first.PlayerRef());
    Platforms().DisableCollider({0, 3}, second.PlayerRef());
    // Switching the same runner twice must leave a single state behind: one restart further down
    // is enough to make it collide again.
    Platforms().DisableCollider({0, 3}, second.PlayerRef());
    EXPECT_TRUE(_platform->IsPassing(first.PlayerRef()));
    EXPECT_TRUE(_platform->IsPassing(second.PlayerRef()));
    Platforms().EnableCollider({0, 3}, first.PlayerRef());
    EXPECT_FALSE(
        Platform::Physics::GetIgnoreCollision(*_platform->SolidCollider(), *Movement(first).Controller()));
    // Letting the first runner collide again leaves the second one's pair ignored, as each runner
    // is switched separately.
    EXPECT_TRUE(
        Platform::Physics::GetIgnoreCollision(*_platform->SolidCollider(), *Movement(second).Controller()));

    // The next race's start lets every remembered runner collide again.
    Platforms().Initialize();
    EXPECT_FALSE(_platform->IsPassing(second.PlayerRef()));
    EXPECT_FALSE(
        Platform::Physics::GetIgnoreCollision(*_platform->SolidCollider(), *Movement(second).Controller()));

    // No platform was registered for this cell, so the call is logged and dropped. The same goes
    // for player 7 below, who has no runner and is not remembered as passing.
    Platforms().DisableCollider({5, 5}, first.PlayerRef());
    EXPECT_TRUE(Logged("No one-way platform at (5, 5)"));
    Platforms().DisableCollider({0, 3}, PlayerRef::FromPlayerId(7));
    EXPECT_FALSE(_platform->IsPassing(PlayerRef::FromPlayerId(7)));
    EXPECT_TRUE(Logged("No runner of player"));
    // Already registered under its own cell (20, 3); the attempt to put it at (0, 3) as well is
    // refused, and the earlier platform stays.
    OneWayPlatform& other = AddOneWay(*_single, {20.0f, kTop, 0.0f}, 2, Grid(20, 3));
    Platforms().Register({0, 3}, other);
    EXPECT_EQ(Platforms().At({0, 3}), _platform) << "a taken cell keeps its platform";
    EXPECT_TRUE(Logged("is at (0, 3) already"));
}

TEST_F(OneWayPlatformTest, ARailBorneOneWayPlatformCarriesThoseStandingOnItAndLeavesThosePassingThrough)
{
    OneWayPlatform& borne = AddOneWay(*_single, {30.0f, 6.0f, 0.0f}, 4, Grid(30, 6));
    AddRail(*_single, {26, 6}, {34, 6});
    PutOnRail(*_single, {30, 6}, RailObjectMode::Normal, borne);
    Platforms().Initialize();
    MovingAgent& agent = SpawnAgent({30.0f, 6.05f, 0.0f});
    // Both conditions are needed: being counted as a rider is what gets the runner carried, and
    // standing on the ground means the fall no longer affects the measurement.
    ASSERT_GE(
        StepUntil([&] { return borne.IsRider(agent.PlayerRef()) && Movement(agent).IsGrounded.Get(); }, 120),
        0);
    Manager<InteractionRailManager>(*_single).MoveAll();
    Step(2);
    // The share of the platform's movement that reaches the runner. If the platform moves 0.1 in a
    // tick and the runner does not move by itself, a standing runner shifts by 0.1 and a passing
    // one by 0.
    struct Case
    {
        bool passing;
        float carriedShare;
    };
    // Standing is measured first, because the passing state set for the second case is not taken
    // back.
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.0f}})
    {
        if (c.passing)
        {
            Platforms().DisableCollider({30, 6}, agent.PlayerRef());
        }
        const Vector3 platformBefore = borne.transform().Position();
        const Vector3 riderBefore = agent.transform().Position();
        Step();
        const float carried = borne.transform().Position().x - platformBefore.x;
        const float own = Movement(agent).Velocity.Get().x * _single->DeltaTime();
        // If the platform stood still, both cases would expect the same and prove nothing, so the
        // test stops here unless it really moved.
        ASSERT_GT(std::abs(carried), 0.05f);
        EXPECT_NEAR(agent.transform().Position().x - riderBefore.x, own + carried * c.carriedShare,
                    Tolerance())
            << (c.passing ? "passing" : "standing");
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
