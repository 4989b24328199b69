/*
 * Moves boxes under, into and past character controllers and checks what a physics step does to
 * the controllers. The usual cycle is to move a transform, call Physics::Simulate for one tick and
 * then read the feet, so a change seen at that point came from the step. Where a test also needs
 * ground contact, a Move with a small downward part follows. Except for the turning arm, the tests
 * settle their controllers on the ground first. The expected numbers come from half the box sizes,
 * the capsule radius of 0.5 and the skin.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace Vantrel::Platform::Testing
{
namespace
{

// The gap between a standing controller's feet and the surface: with a platform top at 4 the feet
// are expected at 4.08, give or take 0.01.
constexpr float kKinematicSkin = 0.08f;

using KinematicTest = PhysicsLevel;

// ---- platforms that carry
// -------------------------------------------------------------------------------------

struct LiftCase
{
    const char* name;
    // True puts a kinematic Rigidbody on the platform; false leaves a bare collider that is moved
    // through its transform alone.
    bool kinematicBody;
    float speed;
};

class LiftTest : public PhysicsLevel, public ::testing::WithParamInterface<LiftCase>
{
};

TEST_P(LiftTest, RisingPlatformCarriesTheControllerUp)
{
    const LiftCase& c = GetParam();
    BoxCollider& platform = AddBox("Lift", {0.0f, -0.25f, 0.0f}, {4.0f, 0.5f, 6.0f}); // top at 0
    if (c.kinematicBody)
    {
        platform.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    }
    CharacterController& controller = AddController("Runner", {0.0f, 0.3f, 0.0f});
    Settle(controller);
    for (int tick = 1; tick <= 60; ++tick)
    {
        // Worked out from the tick number, so rounding does not pile up: at speed 28, tick 3 gives
        // 28 / 60 * 3 = 1.4, and the box centre goes to 1.15, half its thickness lower.
        const float top = c.speed * kTick * static_cast<float>(tick);
        platform.transform().SetPosition({0.0f, top - 0.25f, 0.0f});
        Physics::Simulate(kTick);
        // Checked before Move, so the step alone has to have lifted the controller. At speed 28
        // the platform climbs about 0.467 a tick, nearly its own thickness of 0.5.
        EXPECT_GE(Feet(controller).y, top - 1e-3f)
            << c.name << ", tick " << tick << ": fell into the platform";
        EXPECT_TRUE(HasFlags(controller.Move({0.0f, -0.02f, 0.0f}), CollisionFlags::Below)) << c.name << tick;
        EXPECT_NEAR(Feet(controller).y, top + kKinematicSkin, 0.01f) << c.name << ", tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, LiftTest,
                         ::testing::Values(LiftCase{"static_at_rail_speed", false, 4.0f},
                                           LiftCase{"kinematic_at_rail_speed", true, 4.0f},
                                           LiftCase{"kinematic_fast", true, 28.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KinematicTest, PlatformMovedWithItsRidersKeepsThemStanding)
{
    // The way rail-borne platforms carry their riders: the platform and each rider are moved by the same
    // delta every tick, then the rider moves itself.
    BoxCollider& platform = AddBox("Platform", {0.0f, -0.25f, 0.0f}, {4.0f, 0.5f, 6.0f});
    CharacterController& rider = AddController("Rider", {0.0f, 0.3f, 0.0f});
    Settle(rider);
    // Over 90 ticks this adds up to 6 along x and 3 down, so the platform's top ends near (6, -3,
    // 0).
    const Vector3 delta{4.0f * kTick, -2.0f * kTick, 0.0f};
    for (int tick = 0; tick < 90; ++tick)
    {
        // Both transforms are moved before the step, so the rider still has its old offset to the
        // platform when Simulate runs.
        platform.transform().SetPosition(platform.transform().Position() + delta);
        rider.transform().SetPosition(rider.transform().Position() + delta);
        Physics::Simulate(kTick);
        EXPECT_TRUE(HasFlags(rider.Move({0.0f, -0.05f, 0.0f}), CollisionFlags::Below)) << "tick " << tick;
    }
    const Vector3 top = platform.transform().Position() + Vector3(0.0f, 0.25f, 0.0f);
    // The rider's own moves have no sideways part, so a step that added the platform's motion a
    // second time would show here as drift in x.
    EXPECT_NEAR(Feet(rider).x, top.x, 1e-3f);
    EXPECT_NEAR(Feet(rider).y, top.y + kKinematicSkin, 0.01f);
}

// ---- pushers
// --------------------------------------------------------------------------------------------------

class PusherTest : public PhysicsLevel, public ::testing::WithParamInterface<float>
{
};

TEST_P(PusherTest, MovingWallPushesWithoutPassingThrough)
{
    const float speed = GetParam();
    AddFloor();
    BoxCollider& pusher = AddBox("Pusher", {-2.0f, 1.5f, 0.0f}, {0.5f, 3.0f, 6.0f});
    pusher.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(controller);
    // At speed 4 the wall's right face starts at -1.75 and gains about 0.067 a tick, so it passes
    // the capsule's left side at -0.5 in tick 19. With fewer ticks that speed would test no
    // contact.
    for (int tick = 1; tick <= 20; ++tick)
    {
        // At speed 60 the wall moves 1 unit a tick, twice its thickness. In tick 2 its centre is
        // at 0 and its right face at 0.25, so the feet must be at 0.75 or beyond.
        const float x = -2.0f + speed * kTick * static_cast<float>(tick);
        pusher.transform().SetPosition({x, 1.5f, 0.0f});
        Physics::Simulate(kTick);
        // The capsule's left side stays in front of the pusher's right face.
        EXPECT_GE(Feet(controller).x - 0.5f, x + 0.25f - 1e-3f) << "speed " << speed << ", tick " << tick;
        controller.Move({0.0f, -0.05f, 0.0f});
    }
    EXPECT_TRUE(controller.IsGrounded());
}

INSTANTIATE_TEST_SUITE_P(Speeds, PusherTest, ::testing::Values(4.0f, 28.0f, 60.0f),
                         [](const auto& info)
                         { return "speed_" + std::to_string(static_cast<int>(info.param)); });

// The angle of a point in the x-y plane, in [0, 360) degrees.
float PolarAngle(const Vector3& p)
{
    // atan2 answers with negative angles below the x axis: (0, -1) gives -90 and is returned as
    // 270. The arm test needs this, because at 720 degrees per second the arm ends at 180, and a
    // centre just past it would otherwise read as about -180.
    const float angle = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    return angle < 0.0f ? angle + 360.0f : angle;
}

class ArmTest : public PhysicsLevel, public ::testing::WithParamInterface<float>
{
};

TEST_P(ArmTest, TurningArmSweepsTheControllerAlong)
{
    const float degreesPerSecond = GetParam();
    // A windmill arm: a hub turning about z with an arm 5 long and 0.4 thick.
    GameObject& hub = GameObject::Create("Hub");
    hub.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& arm = GameObject::Create("Arm", &hub.Transform());
    // Half the arm's length, so the arm reaches from the hub's axis out to 5. The collider sits on
    // this child while the kinematic body is on the hub, and turning the hub moves both.
    arm.Transform().SetLocalPosition({2.5f, 0.0f, 0.0f});
    arm.AddComponent<BoxCollider>().SetSize({5.0f, 0.4f, 6.0f});
    // A controller hanging in the air above the hub, its capsule centre 3 up.
    CharacterController& controller = AddController("Runner", {0.0f, 2.0f, 0.0f});
    Physics::SyncTransforms();

    float armAngle = 0.0f;
    bool reached = false;
    // A tick turns the arm by 3, 6 or 12 degrees, so it ends at 171, 174 or 180. Move is not
    // called here: the controller's angle, 90 at the start, changes through Simulate alone.
    while (armAngle < 170.0f)
    {
        armAngle += degreesPerSecond * kTick;
        hub.Transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, armAngle));
        Physics::Simulate(kTick);
        const Vector3 center = Feet(controller) + Vector3(0.0f, 1.0f, 0.0f);
        const float angle = PolarAngle(center);
        // The arm meets the lower end of the capsule at about 74 degrees, so checking from 60 on
        // covers the first contact too.
        if (armAngle >= 60.0f)
        {
            reached = true;
            // The capsule keeps ahead of the arm (it is never left behind it).
            EXPECT_GT(angle, armAngle) << degreesPerSecond << " deg/s, arm at " << armAngle;
        }
    }
    EXPECT_TRUE(reached);
    EXPECT_GT(PolarAngle(Feet(controller) + Vector3(0.0f, 1.0f, 0.0f)), 170.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ArmTest, ::testing::Values(180.0f, 360.0f, 720.0f),
                         [](const auto& info)
                         { return "deg_" + std::to_string(static_cast<int>(info.param)); });

TEST_F(KinematicTest, MovePositionIsAppliedAtTheStepAndPushes)
{
    AddFloor();
    BoxCollider& block = AddBox("Block", {-2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    Rigidbody& body = block.gameObject().AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(controller);
    body.MovePosition({0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(block.transform().Position().x, -2.0f) << "applied at the step, not before";
    Physics::Simulate(kTick);
    EXPECT_FLOAT_EQ(block.transform().Position().x, 0.0f);
    // The block lands centred on the controller, which may leave on either side, hence the
    // absolute value. Half the block's width plus the capsule radius gives the distance of 1.
    EXPECT_GE(std::fabs(Feet(controller).x), 0.5f + 0.5f - 1e-3f) << "pushed out of the block";
}

TEST_F(KinematicTest, ATeleportedColliderDoesNotDragAControllerAlong)
{
    // A block put back at its start at the end of a round jumps across the level.
    AddFloor();
    BoxCollider& block = AddBox("Block", {-10.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    CharacterController& bystander = AddController("Bystander", {0.0f, 0.2f, 0.0f});
    CharacterController& onTheSpot = AddController("OnTheSpot", {10.0f, 0.2f, 0.0f});
    Settle(bystander);
    Settle(onTheSpot);
    const Vector3 before = Feet(bystander);
    // A jump of 20 units in one step, with the bystander at x 0 right on the line between start
    // and end.
    block.transform().SetPosition({10.0f, 1.0f, 0.0f});
    Physics::Simulate(kTick);
    EXPECT_TRUE(Feet(bystander) == before) << "not swept along the way";
    EXPECT_GE(std::fabs(Feet(onTheSpot).x - 10.0f), 1.0f - 1e-3f) << "pushed out where the block landed";
}

TEST_F(KinematicTest, TriggersAndIgnoredCollidersDoNotPush)
{
    AddFloor();
    BoxCollider& ghost = AddBox("Ghost", {-2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    ghost.SetIsTrigger(true);
    BoxCollider& ignored = AddBox("Ignored", {-2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Physics::IgnoreCollision(ignored, controller);
    Settle(controller);
    const Vector3 before = Feet(controller);
    // Both boxes end up centred on the controller, so a solid one would have to push it about 1
    // unit aside.
    ghost.transform().SetPosition({0.0f, 1.0f, 0.0f});
    ignored.transform().SetPosition({0.0f, 1.0f, 0.0f});
    Physics::Simulate(kTick);
    EXPECT_TRUE(Feet(controller) == before);
}

} // namespace
} // namespace Vantrel::Platform::Testing
