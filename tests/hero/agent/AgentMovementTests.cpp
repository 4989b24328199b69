/*
 * Drives a runner's movement controller directly and checks what a move, a reset and a jump leave
 * behind. The first group works on one single-player peer, whose runner and controller are fetched
 * once in SetUp; its tests put the controller or the movement state into a starting condition,
 * make the call and read the result without stepping the peer again. The second group starts a
 * host and a client, moves the runner on the host and follows its copy on the client.
 */
#include "AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

class AgentMovementTest : public AgentPeers
{
protected:
    void SetUp() override
    {
        // The order matters: the runner is spawned for the peer's local player, so the peer must
        // be started first, and the controller can be fetched only from a spawned runner.
        AgentPeers::SetUp();
        _peer = &StartPeer(GameMode::Single);
        Step();
        _runner = &SpawnRunner(*_peer, _peer->LocalPlayer());
        _movement = _runner->NetworkCC();
        Step();
    }
    // All three stay null until SetUp has filled them.
    NetworkRunner* _peer = nullptr;
    TestAgent* _runner = nullptr;
    HeroMovementController* _movement = nullptr;
};

TEST_F(AgentMovementTest, MoveCarriesTheRunnerByItsVelocityOverOneTickOnThePlaneZeroAndRunsTheReactionOnce)
{
    ASSERT_NE(_movement, nullptr);
    const Platform::Vector3 start = _runner->transform().Position();
    _movement->Velocity = Platform::Vector3(6.0f, 0.0f, 3.0f);
    // Forced movement keeps the speeds as they are: no gravity, no steering.
    _movement->IsForcedMovement = true;
    int reactions = 0;
    Platform::Vector3 seen;
    _movement->SetOnCollisionAction(
        [&](Platform::CollisionFlags, const Platform::Vector3& speed)
        {
            ++reactions;
            seen = speed;
        });
    // Two moves at 6 units a second carry the runner 2 * 6 * DeltaTime along x. The reaction is
    // set once and expected once, so the first move uses it up. It receives the full velocity, z
    // of 3 included, although the position itself stays on z = 0.
    _movement->Move();
    _movement->Move();
    const Platform::Vector3 moved = _runner->transform().Position() - start;
    EXPECT_NEAR(moved.x, 2.0f * 6.0f * _peer->DeltaTime(), 1e-3f);
    EXPECT_FLOAT_EQ(_runner->transform().Position().z, 0.0f);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(seen, Platform::Vector3(6.0f, 0.0f, 3.0f));
}

TEST_F(AgentMovementTest, ResetReturnsTheMovementAndTheItemSlotToASpawnsState)
{
    // The values written here are moved off the spawn state on purpose, so a member that Reset
    // left alone would fail its own check below.
    _movement->Velocity = Platform::Vector3(4.0f, 1.0f, 0.0f);
    _movement->IsForcedMovement = true;
    _movement->JumpedCount = 2;
    _movement->InputDirection = Platform::Vector2(1.0f, 0.0f);
    _movement->IsStartInstantBoost = true;
    _movement->Gravity = 3.0f;
    _movement->BoostEffectParam.Add(Item::BoostEffectParam{Item::BoostKindType::Buff, {}});
    _runner->AcquireItem();
    _movement->Reset();
    EXPECT_EQ(_movement->Velocity.Get(), Platform::Vector3());
    EXPECT_FALSE(_movement->IsForcedMovement.Get());
    EXPECT_EQ(_movement->JumpedCount.Get(), 0);
    EXPECT_EQ(_movement->InputDirection.Get(), Platform::Vector2());
    EXPECT_FALSE(_movement->IsStartInstantBoost.Get());
    EXPECT_FALSE(_movement->JumpTimer.Get().IsRunning());
    // Gravity goes back to the controller's own OriginalGravity, not to a fixed number.
    EXPECT_FLOAT_EQ(_movement->Gravity, _movement->OriginalGravity);
    EXPECT_EQ(_movement->BoostEffectParam.Count(), 0u);
    EXPECT_FALSE(_runner->FullItem());
}

TEST_F(AgentMovementTest, JumpsAreCountedRefusedAtTheMaximumAndHeldByAShackle)
{
    _movement->IsGrounded = true;
    _runner->UseJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Jumping);
    EXPECT_FALSE(_movement->JumpTimer.Get().IsRunning()) << "the next step starts the jump";
    _movement->IsGrounded = false;
    // With the count at its maximum and the runner in the air, a refused jump must leave Falling
    // in place; an accepted one would show as Jumping.
    _movement->JumpedCount = _movement->JumpMaxCount;
    _runner->SetMovementState(ObjectStates::MovementStates::Falling);
    _runner->UseJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Falling) << "no jump left";

    _movement->JumpedCount = 1;
    _runner->ApplyEffects(Buffs(*_runner, {kShackle}));
    _runner->UseJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Falling)
        << "a shackle holds a second jump";

    // Nothing here sets the count again after the 1 above, so the jump that now succeeds shows
    // that the shackle, and not the count, held the previous one.
    _runner->RemoveStatusEffect(kShackle);
    _runner->ApplyEffects(Buffs(*_runner, {kGlide}));
    _runner->UseJump();
    EXPECT_FALSE(_runner->HasStatusEffect(kGlide)) << "a jump ends the glide";
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Jumping);
}

TEST_F(AgentMovementTest, AWallJumpTurnsTheRunnerAwayFromTheWallAndAForcedJumpCountsOneMore)
{
    _runner->SetMovementState(ObjectStates::MovementStates::WallSliding);
    // The wall lies towards +x, so the run direction after the jump is its reverse, (-1, 0).
    _movement->WallDirection = Platform::Vector3(1.0f, 0.0f, 0.0f);
    _movement->JumpedCount = 2;
    _runner->UseJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::WallJumping);
    EXPECT_EQ(_movement->JumpedCount.Get(), 0) << "the wall gives the jumps back";
    EXPECT_EQ(_movement->AutoRunDirection, Platform::Vector2(-1.0f, 0.0f));

    // The forced jump starts from the count of 0 that the wall jump left, hence 1 afterwards. The
    // 12.4 shows the rounding: the jump direction keeps 12.
    _movement->Velocity = Platform::Vector3(12.4f, 0.0f, 0.0f);
    _runner->ForceJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Jumping);
    EXPECT_EQ(_movement->JumpedCount.Get(), 1);
    EXPECT_FALSE(_movement->IsGrounded.Get());
    EXPECT_EQ(_movement->JumpDirection.Get(), Platform::Vector3(12.0f, 0.0f, 0.0f)) << "the speed, rounded";
}

TEST_F(AgentMovementTest, AJumpWhileOnTheWireCancelsTheWireInstead)
{
    _runner->SetMovementState(ObjectStates::MovementStates::HookingWire);
    // Standing on the ground would normally permit a jump, so the unchanged HookingWire state
    // comes from the wire and not from a lack of jumps.
    _movement->IsGrounded = true;
    _runner->UseJump();
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::HookingWire);
    EXPECT_FALSE(_runner->Flippable());
}

class AgentFollowTest : public AgentPeers
{
};

TEST_F(AgentFollowTest, AFollowingPeerPlacesTheRunnerWithItsControllerSwitchedOffOnlyForTheWrite)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    TestAgent& runner = SpawnRunner(host, PlayerRef::FromRaw(7));
    TestAgent& copy = CopyOn(client, runner);
    auto* controller = copy.GetComponent<Platform::CharacterController>();
    ASSERT_NE(controller, nullptr);
    runner.NetworkCC()->Velocity = Platform::Vector3(5.0f, 0.0f, 0.0f);
    for (int i = 0; i < 30; ++i)
    {
        // The controller is checked after every step, so a write that failed to switch it back on
        // shows up in the step where it happened.
        runner.NetworkCC()->Move();
        Step();
        EXPECT_TRUE(controller->Enabled());
    }
    // The host has stopped moving by now, which gives the copy a fixed position to reach; exact
    // equality could not be expected while the runner was still on its way.
    ASSERT_GE(StepUntil([&] { return copy.transform().Position() == runner.transform().Position(); }), 0);

    // A controller the game switched off stays off.
    controller->SetEnabled(false);
    // One more move gives the client a new position to write. The write must restore the state it
    // found, so switching the controller on unconditionally afterwards would fail here.
    runner.NetworkCC()->Move();
    Step(5);
    EXPECT_FALSE(controller->Enabled());
}

} // namespace
} // namespace Vantrel::Engine::Testing
