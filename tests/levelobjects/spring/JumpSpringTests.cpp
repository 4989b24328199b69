#include "tests/levelobjects/platform/RideTestSupport.h"

#include "match/core/modes/GamePhaseChangedEvent.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A spring of length 3 level with a floor, on a single-player peer.
class JumpSpringTest : public RidePeers
{
protected:
    NetworkRunner* _single = nullptr;
    JumpSpring* _spring = nullptr;

    void SetUp() override
    {
        RidePeers::SetUp();
        _single = &StartSingle();
        AddFloor();
        _spring = &AddSpring(*_single, {6.0f, 0.0f, 0.0f}, 3, 24.0f);
    }

    // Steps until the runner is launched; its velocity then, or none.
    std::optional<Vector3> Launch(MovingAgent& agent, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Step();
            if (Movement(agent).Velocity.Get().y == 24.0f)
            {
                return Movement(agent).Velocity.Get();
            }
        }
        return std::nullopt;
    }
};

TEST_F(JumpSpringTest, ARunnerLaunchedByASpringGoesUpAtItsSpeedAndKeepsItsHorizontalSpeed)
{
    struct Case
    {
        const char* how;
        Vector3 from;
        float steer;
    };
    // Dropping onto it (in the air: launched by the surface), walking onto it from the side (grounded in
    // the outer area: launched at once).
    for (const Case& c :
         {Case{"dropped", {6.0f, 2.0f, 0.0f}, 0.0f}, Case{"walking", {2.0f, 0.05f, 0.0f}, 1.0f}})
    {
        SCOPED_TRACE(c.how);
        MovingAgent& agent = SpawnAgent(c.from);
        const float steer = c.steer;
        agent.script = std::make_shared<MovingAgent::Script>(
            [steer](MovingAgent& a, std::int32_t) { a.NetworkCC()->InputDirection = Vector2(steer, 0.0f); });
        const std::optional<Vector3> launched = Launch(agent, 240);
        ASSERT_TRUE(launched.has_value());
        // The speed the runner's last step left it with, across.
        EXPECT_EQ(launched->x, agent.journal.back().velocity.x);
        EXPECT_EQ(launched->z, agent.journal.back().velocity.z);
        Step();
        EXPECT_EQ(agent.MovementState(), MovementStates::Jumping);
        EXPECT_TRUE(_spring->IsRegistered(agent));
        Step(30);
        EXPECT_GT(agent.transform().Position().y, 4.0f);
        DespawnAgent(agent);
    }
}

TEST_F(JumpSpringTest, ARunnerStillJumpingIsNotLaunchedAgainAndTheRoundsEndForgetsTheRegistered)
{
    MovingAgent& agent = SpawnAgent({0.0f, 0.05f, 0.0f});
    Step(5);
    Movement(agent).Velocity = Vector3(3.0f, -2.0f, 0.0f);
    agent.SetMovementState(MovementStates::Jumping);
    _spring->JumpController(agent);
    EXPECT_EQ(Movement(agent).Velocity.Get(), Vector3(3.0f, -2.0f, 0.0f));
    // A touch of the surface launches only a runner the outer area registered.
    agent.SetMovementState(MovementStates::Falling);
    _spring->OnPlayerEnter(JumpSpringTriggerMode::Touch, agent);
    EXPECT_EQ(Movement(agent).Velocity.Get().y, -2.0f);
    _spring->OnPlayerEnter(JumpSpringTriggerMode::Register, agent);
    _spring->OnPlayerEnter(JumpSpringTriggerMode::Register, agent);
    EXPECT_TRUE(_spring->IsRegistered(agent));
    _spring->OnPlayerEnter(JumpSpringTriggerMode::Touch, agent);
    EXPECT_EQ(Movement(agent).Velocity.Get(), Vector3(3.0f, 24.0f, 0.0f));
    GamePhaseChangedEvent::Trigger(GamePhase::RoundResult);
    EXPECT_FALSE(_spring->IsRegistered(agent));
}

} // namespace
} // namespace Vantrel::Engine::Testing
