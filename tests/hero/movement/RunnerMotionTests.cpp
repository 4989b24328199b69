/*
 * Checks the motion interface that a runner hands out, operation by operation, against the
 * movement state and the place each one leaves behind. A fixture puts one runner in the air with a
 * known velocity and steering. Two table tests reset that state before each case, call one
 * operation through the interface and compare the result at once, with no step in between. The
 * other tests cover what a table can't show: how a wall treats a push and a carry, and how a hold
 * lasts over several steps.
 */
#include "MovementTestSupport.h"

#include "match/core/hero/IRunnerMotion.h"
#include "platform/physics/Physics.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// What one operation of the runner's motion leaves in the movement state, from a runner moving at
// (4, -3, 0), steered to +x, not held and not boosting.
struct MotionCase
{
    std::string name;
    std::function<void(IRunnerMotion&)> operation;
    // The state expected after the operation. A case that leaves out the two flags below expects
    // them to be still false.
    Vector3 velocity;
    Vector2 steering;
    bool forced = false;
    bool boosting = false;
};

class RunnerMotionTest : public MovementPeers
{
protected:
    void SetUp() override
    {
        MovementPeers::SetUp();
        // No floor is built, so the runner hangs at y = 20 with nothing near it to stop a move or
        // change its state by contact.
        _agent = &SpawnAgent({0.0f, 20.0f, 0.0f});
        // The step has to come before the values below are written, because a step applies gravity
        // and steering and would change the velocity of (4, -3, 0).
        ASSERT_TRUE(RunSteps(*_agent, 1));
        HeroMovementController& m = Movement(*_agent);
        m.BoostAdditionalSpeed = 6.0f;
        m.WindBoostAdditionalSpeed = 2.0f;
        m.Velocity = Vector3(4.0f, -3.0f, 0.0f);
        m.InputDirection = Vector2(1.0f, 0.0f);
    }

    MovingAgent* _agent = nullptr;
};

// The whole state is compared in every case, so an operation that also touched a field it should
// leave alone would fail here.
TEST_F(RunnerMotionTest, EachOperationWritesOnlyTheStateItNames)
{
    const Vector3 start(4.0f, -3.0f, 0.0f);
    const Vector2 steered(1.0f, 0.0f);
    const std::vector<MotionCase> cases = {
        {"set velocity",
         [](IRunnerMotion& m) {
             m.SetVelocity({1.0f, 2.0f, 0.0f});
         },
         {1.0f, 2.0f, 0.0f},
         steered},
        {"horizontal speed",
         [](IRunnerMotion& m) { m.SetHorizontalSpeed(-5.0f); },
         {-5.0f, -3.0f, 0.0f},
         steered},
        {"vertical speed", [](IRunnerMotion& m) { m.SetVerticalSpeed(7.0f); }, {4.0f, 7.0f, 0.0f}, steered},
        {"stop", [](IRunnerMotion& m) { m.Stop(); }, {}, {}},
        {"throw",
         [](IRunnerMotion& m) {
             // Unlike a plain set of the velocity, a throw also clears the steering.
             m.Throw({0.0f, 9.0f, 0.0f});
         },
         {0.0f, 9.0f, 0.0f},
         {}},
        {"drop steering", [](IRunnerMotion& m) { m.DropSteering(); }, start, {}},
        {"forced velocity",
         [](IRunnerMotion& m) {
             // The hold leaves the steering stored; it is the steps that ignore it while the hold
             // lasts.
             m.ForceVelocity({2.0f, 0.0f, 0.0f});
         },
         {2.0f, 0.0f, 0.0f},
         steered,
         true},
        {"boost launch",
         [](IRunnerMotion& m) {
             // The launch replaces the old velocity with the direction times BoostAdditionalSpeed:
             // (0, 1, 0) * 6 = (0, 6, 0).
             m.LaunchBoost({1.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
         },
         {0.0f, 6.0f, 0.0f},
         steered,
         false,
         true},
        {"wind boost launch",
         [](IRunnerMotion& m) {
             // The wind boost uses its own speed of 2 in place of 6, so (1, 0, 0) becomes (2, 0,
             // 0).
             m.LaunchWindBoost({1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
         },
         {2.0f, 0.0f, 0.0f},
         steered,
         false,
         true},
        {"boost by",
         [](IRunnerMotion& m) {
             // This one adds to the velocity: (4, -3, 0) + (1, 1, 0) = (5, -2, 0).
             m.BoostBy({1.0f, 1.0f, 0.0f});
         },
         {5.0f, -2.0f, 0.0f},
         steered,
         false,
         true},
        {"boost at",
         [](IRunnerMotion& m) {
             // Here the velocity is replaced, not added to; a sum would give (7, 0, 0).
             m.BoostAt({3.0f, 3.0f, 0.0f});
         },
         {3.0f, 3.0f, 0.0f},
         steered,
         false,
         true},
    };
    HeroMovementController& movement = Movement(*_agent);
    IRunnerMotion* motion = _agent->Motion();
    // The cast makes both sides pointers to the interface, so the same object is compared at the
    // same address. It also proves the pointer is not null before the loop uses it.
    ASSERT_EQ(motion, static_cast<IRunnerMotion*>(&movement)) << "the agent hands out its movement";
    for (const MotionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        movement.Velocity = start;
        movement.InputDirection = steered;
        // Both flags are lowered before each case, so a raised flag comes from this operation and
        // not from the case before it.
        movement.IsForcedMovement = false;
        movement.IsStartInstantBoost = false;
        c.operation(*motion);
        EXPECT_EQ(movement.Velocity.Get(), c.velocity);
        EXPECT_EQ(movement.InputDirection.Get(), c.steering);
        EXPECT_EQ(movement.IsForcedMovement.Get(), c.forced);
        EXPECT_EQ(movement.IsStartInstantBoost.Get(), c.boosting);
    }
}

// The placing operations move the runner's place as they name and leave its speed, steering, hold and boost
// alone; only the teleport tells the other peers not to interpolate.
TEST_F(RunnerMotionTest, EachPlacingOperationMovesOnlyThePlaceItNames)
{
    struct PlaceCase
    {
        std::string name;
        std::function<void(IRunnerMotion&)> operation;
        // Gets the place before the operation, because a carry and a push are relative to it while
        // the other two name an absolute place.
        std::function<Vector3(const Vector3& from)> place;
        bool teleports = false;
    };
    const std::vector<PlaceCase> cases = {
        {"place at",
         [](IRunnerMotion& m) {
             m.PlaceAt({3.0f, 5.0f, 0.0f});
         },
         [](const Vector3&) { return Vector3(3.0f, 5.0f, 0.0f); }},
        {"carry by",
         [](IRunnerMotion& m) {
             m.CarryBy({1.0f, -2.0f, 0.0f});
         },
         [](const Vector3& from) { return from + Vector3(1.0f, -2.0f, 0.0f); }},
        {"push through",
         [](IRunnerMotion& m) {
             // The push arrives in full only because nothing stands in its way here.
             m.PushThrough({2.0f, 1.0f, 0.0f});
         },
         [](const Vector3& from) { return from + Vector3(2.0f, 1.0f, 0.0f); }},
        {"teleport to",
         [](IRunnerMotion& m) {
             m.TeleportTo({-4.0f, 6.0f, 0.0f});
         },
         [](const Vector3&) { return Vector3(-4.0f, 6.0f, 0.0f); }, true},
    };
    const Vector3 velocity(4.0f, -3.0f, 0.0f);
    const Vector2 steered(1.0f, 0.0f);
    HeroMovementController& movement = Movement(*_agent);
    IRunnerMotion& motion = *_agent->Motion();
    for (const PlaceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        movement.Velocity = velocity;
        movement.InputDirection = steered;
        movement.IsForcedMovement = false;
        movement.IsStartInstantBoost = false;
        // The place is not reset between cases, so it is read afresh: (3, 5, 0) is carried to (4,
        // 3, 0), pushed to (6, 4, 0), and then the teleport goes to (-4, 6, 0).
        const Vector3 from = _agent->transform().Position();
        // The count carries over from case to case, so only its change across this one operation
        // tells whether it teleported.
        const std::int32_t teleports = movement.TeleportCount();
        c.operation(motion);
        const Vector3 expected = c.place(from);
        const Vector3 now = _agent->transform().Position();
        EXPECT_NEAR(now.x, expected.x, 1e-3f);
        EXPECT_NEAR(now.y, expected.y, 1e-3f);
        EXPECT_NEAR(now.z, expected.z, 1e-3f);
        EXPECT_EQ(movement.TeleportCount() != teleports, c.teleports);
        EXPECT_EQ(movement.Velocity.Get(), velocity);
        EXPECT_EQ(movement.InputDirection.Get(), steered);
        EXPECT_FALSE(movement.IsForcedMovement.Get());
        EXPECT_FALSE(movement.IsStartInstantBoost.Get());
    }
}

// A push goes through the character controller and stops at a wall; a carry moves the place through it.
TEST_F(RunnerMotionTest, APushStopsAtAWallWhereACarryGoesThrough)
{
    const Vector3 from = _agent->transform().Position();
    // The wall reaches from y = 0 to 100, so it covers the runner's height near 20. It is 1 thick,
    // and a move of 3 ends beyond its far side at 2.5.
    AddWall(from.x + 1.5f, 100.0f);
    // No frame runs between adding the wall and the push, so the new box is brought into the
    // physics scene by hand.
    Platform::Physics::SyncTransforms();
    IRunnerMotion& motion = *_agent->Motion();
    motion.PushThrough({3.0f, 0.0f, 0.0f});
    EXPECT_LT(_agent->transform().Position().x, from.x + 1.5f) << "the push is stopped by the wall";
    // Back to the start, so that the carry covers the same 3 units as the push.
    motion.PlaceAt(from);
    motion.CarryBy({3.0f, 0.0f, 0.0f});
    EXPECT_NEAR(_agent->transform().Position().x, from.x + 3.0f, 1e-4f) << "the carry is not";
}

TEST_F(RunnerMotionTest, AHeldRunnerIsMovedOnlyByTheVelocityItIsGivenUntilReleased)
{
    IRunnerMotion& motion = *_agent->Motion();
    motion.ForceVelocity({3.0f, 0.0f, 0.0f});
    // The steering of +x from the set-up is still stored, and over three steps any pull from it or
    // from gravity would show in the motion.
    ASSERT_TRUE(RunSteps(*_agent, 3));
    EXPECT_NEAR(_agent->journal.back().motion.x, 3.0f, 1e-3f) << "no steering";
    EXPECT_EQ(_agent->journal.back().motion.y, 0.0f) << "no gravity";
    motion.EndForcedMotion();
    // The hold left no vertical speed, so a downward motion after one free step can only come from
    // gravity.
    ASSERT_TRUE(RunSteps(*_agent, 1));
    EXPECT_LT(_agent->journal.back().motion.y, 0.0f) << "gravity acts again";
}

} // namespace
} // namespace Vantrel::Engine::Testing
