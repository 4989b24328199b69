/*
 * Drives a character controller through Move against walls, floors, ceilings, ramps, steps, other
 * controllers and triggers, and compares the returned collision flags and the final position of
 * the feet with values worked out from the geometry. A test typically builds its level, settles
 * the controller so that it rests a skin width above the floor, and then moves it. Moves usually
 * carry a small downward part, because the floor is reported as Below when the move presses
 * against it. The expected numbers rest on a capsule of radius 0.5 and height 2 with its feet at
 * the object's position.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/IControllerColliderHitHandler.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform::Testing
{
namespace
{

constexpr float kSkin = 0.08f;
// Where the feet of a controller standing on a floor at y = 0 are (the skin plus the contact offset).
constexpr float kControllerStandingY = kSkin;
// Slack for places where a contact decides the result. Free travel is checked more tightly, at
// 1e-3 or 1e-4.
constexpr float kControllerTolerance = 0.005f;

// Keeps whole hits, so that tests can compare the collider and controller by identity and check
// the contact's point, normal and direction.
class ControllerHitLog : public Behaviour, public IControllerColliderHitHandler
{
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
    std::vector<ControllerColliderHit> hits;
};

using ControllerTest = PhysicsLevel;

// ---- walls
// ----------------------------------------------------------------------------------------------------

struct WallCase
{
    const char* name;
    Vector3 motion;
    // Moves times motion has to carry the runner past x = 3.92, where it is stopped: 80 steps of
    // 0.1 would reach 8, and 10 steps of 0.7 would reach 7.
    int moves;
};

class WallTest : public PhysicsLevel, public ::testing::WithParamInterface<WallCase>
{
};

TEST_P(WallTest, StopsASkinWidthFromTheWallAndReportsSides)
{
    const WallCase& c = GetParam();
    AddFloor();
    BoxCollider& wall = AddBox("Wall", {5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    auto& log = controller.gameObject().AddComponent<ControllerHitLog>();
    Settle(controller);

    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < c.moves; ++i)
    {
        // Only the flags of the last move are kept, since the early steps of an approach end
        // before the wall and report no Sides.
        last = controller.Move(c.motion);
    }
    EXPECT_TRUE(HasFlags(last, CollisionFlags::Sides)) << c.name;
    EXPECT_TRUE(HasFlags(last, CollisionFlags::Below)) << c.name;
    // The capsule's right side stops a skin width before the wall's face at x = 4.5.
    EXPECT_NEAR(Feet(controller).x + 0.5f, 4.5f - kSkin, kControllerTolerance) << c.name;
    EXPECT_NEAR(Feet(controller).y, kControllerStandingY, kControllerTolerance) << c.name;

    // The log can hold floor contacts as well, so the wall's first entry is searched for instead
    // of taking the first hit.
    auto wallHit = std::find_if(log.hits.begin(), log.hits.end(),
                                [&wall](const ControllerColliderHit& h) { return h.collider == &wall; });
    ASSERT_NE(wallHit, log.hits.end()) << c.name;
    // The normal points from the wall back towards the runner, and the point lies on the wall's
    // face itself, not a skin width in front of it.
    EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(wallHit->point.x, 4.5f, 1e-3f);
    EXPECT_GT(wallHit->moveDirection.x, 0.0f);
    EXPECT_TRUE(wallHit->controller == &controller);
}

INSTANTIATE_TEST_SUITE_P(Approaches, WallTest,
                         ::testing::Values(WallCase{"one long move", {10.0f, -0.2f, 0.0f}, 1},
                                           WallCase{"small steps", {0.1f, -0.05f, 0.0f}, 80},
                                           WallCase{"at an angle", {0.1f, -0.05f, 0.02f}, 80},
                                           WallCase{"fast steps", {0.7f, -0.3f, 0.0f}, 10}),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(ControllerTest, SlidesAlongAWallItMeetsAtAnAngle)
{
    AddFloor();
    AddBox("Wall", {5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    CharacterController& controller = AddController("Runner", {3.0f, 0.2f, -1.0f});
    Settle(controller);
    // Unblocked, this would end at x = 5, z = 0. The wall holds x at 4.5 - 0.08 - 0.5 = 3.92,
    // while z still gets from -1 to 0.
    controller.Move({2.0f, -0.1f, 1.0f});
    // Blocked along x, the z part of the move is kept.
    EXPECT_NEAR(Feet(controller).x, 4.5f - kSkin - 0.5f, kControllerTolerance);
    EXPECT_NEAR(Feet(controller).z, 0.0f, 0.01f);
}

// ---- floors, ceilings
// -----------------------------------------------------------------------------------------

TEST_F(ControllerTest, FallingOntoTheFloorReportsBelowAndIsGrounded)
{
    AddFloor();
    CharacterController& controller = AddController("Runner", {0.0f, 3.0f, 0.0f});
    std::vector<CollisionFlags> flags;
    // From 3 down to 0.08 takes 15 moves of 0.2: after 14 the feet are at 0.2, and the next one is
    // cut short by the floor. The limit of 30 ends the loop if the ground is never reported.
    for (int i = 0; i < 30 && !controller.IsGrounded(); ++i)
    {
        flags.push_back(controller.Move({0.0f, -0.2f, 0.0f}));
    }
    // Has to stop the test here, because back() and end() - 1 below are undefined on an empty
    // vector.
    ASSERT_FALSE(flags.empty());
    EXPECT_EQ(flags.back(), CollisionFlags::Below);
    EXPECT_TRUE(std::all_of(flags.begin(), flags.end() - 1,
                            [](CollisionFlags f) { return f == CollisionFlags::None; }));
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(Feet(controller).y, kControllerStandingY, kControllerTolerance);

    // Standing still under gravity stays grounded without sinking.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(controller.Move({0.0f, -0.01f, 0.0f}), CollisionFlags::Below);
    }
    EXPECT_NEAR(Feet(controller).y, kControllerStandingY, kControllerTolerance);
    // Moving up leaves the ground.
    EXPECT_EQ(controller.Move({0.0f, 0.5f, 0.0f}), CollisionFlags::None);
    EXPECT_FALSE(controller.IsGrounded());
}

TEST_F(ControllerTest, MovingIntoACeilingReportsAbove)
{
    AddFloor();
    AddBox("Ceiling", {0.0f, 3.0f, 0.0f}, {10.0f, 1.0f, 6.0f}); // underside at y = 2.5
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(controller);

    // The head starts at 2.08 and may rise to 2.42, so most of the move is cut off. The flags are
    // Above alone: the floor it left doesn't count.
    EXPECT_EQ(controller.Move({0.0f, 1.0f, 0.0f}), CollisionFlags::Above);
    EXPECT_NEAR(Feet(controller).y + 2.0f, 2.5f - kSkin, kControllerTolerance);
    // A jump forward under the ceiling keeps the forward part.
    const float x = Feet(controller).x;
    const CollisionFlags flags = controller.Move({0.5f, 1.0f, 0.0f});
    EXPECT_TRUE(HasFlags(flags, CollisionFlags::Above));
    EXPECT_NEAR(Feet(controller).x, x + 0.5f, kControllerTolerance);
}

// ---- slopes
// ---------------------------------------------------------------------------------------------------

class RampLevel : public PhysicsLevel
{
public:
    // A ramp whose surface rises towards +x at `degrees` and passes through `point`.
    BoxCollider& Ramp(float degrees, const Vector3& point)
    {
        const Quaternion rotation = Quaternion::Euler(0.0f, 0.0f, degrees);
        const Vector3 normal = rotation * Vector3::Up();
        // The box is 1 thick, so its centre lies half a unit below the surface, along the normal.
        // For 60 degrees through the origin the normal is about (-0.87, 0.5) and the centre (0.43,
        // -0.25).
        return AddBox("Ramp", point - normal * 0.5f, {20.0f, 1.0f, 6.0f}, "Ground", rotation);
    }
};

TEST_F(RampLevel, TwentyDegreeSlopeKeepsContactUpAndDown)
{
    Ramp(20.0f, Vector3::Zero());
    CharacterController& controller = AddController("Runner", {0.0f, 2.0f, 0.0f});
    Settle(controller);
    const float startY = Feet(controller).y;
    for (int i = 0; i < 30; ++i)
    {
        EXPECT_TRUE(HasFlags(controller.Move({0.1f, -0.1f, 0.0f}), CollisionFlags::Below))
            << "up, move " << i;
    }
    EXPECT_NEAR(Feet(controller).x, 3.0f, 0.01f);
    // The climb costs no horizontal distance: 30 moves of 0.1 give x = 3, and the height gained is
    // 3 x tan 20, about 1.09.
    EXPECT_NEAR(Feet(controller).y - startY, 3.0f * std::tan(20.0f * Mathf::Deg2Rad), 0.02f);
    for (int i = 0; i < 60; ++i)
    {
        // Going down, the ramp drops about 0.036 per move. The downward part of 0.1 is larger,
        // which keeps the runner on the surface.
        EXPECT_TRUE(HasFlags(controller.Move({-0.1f, -0.1f, 0.0f}), CollisionFlags::Below))
            << "down, move " << i;
    }
    EXPECT_NEAR(Feet(controller).x, -3.0f, 0.01f);
}

TEST_F(RampLevel, SixtyDegreeSlopeIsNotClimbed)
{
    AddFloor();
    Ramp(60.0f, {2.5f, 0.0f, 0.0f});
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(controller);
    const float startY = Feet(controller).y;
    float highest = startY;
    for (int i = 0; i < 60; ++i)
    {
        controller.Move({0.1f, -0.1f, 0.0f});
        // The highest point is tracked over all moves, so climbing a little and sliding back would
        // be noticed too.
        highest = std::max(highest, Feet(controller).y);
    }
    EXPECT_LT(highest - startY, 0.05f);
    // The ramp's surface meets the floor at x = 2.5. Sixty moves of 0.1 would carry the runner to
    // 6 if the slope let it through.
    EXPECT_LT(Feet(controller).x, 2.5f);
    EXPECT_TRUE(controller.IsGrounded());
}

// There is no floor in this level, so nothing but the slope can touch the controller. Too steep to
// stand on, it has to count as Sides, and each move has to bring the feet lower.
TEST_F(RampLevel, SixtyDegreeSlopeCannotBeStoodOn)
{
    Ramp(60.0f, Vector3::Zero());
    CharacterController& controller = AddController("Runner", {0.0f, 3.0f, 0.0f});
    CollisionFlags flags = CollisionFlags::None;
    float y = Feet(controller).y;
    int touching = 0;
    for (int i = 0; i < 40; ++i)
    {
        flags = controller.Move({0.0f, -0.3f, 0.0f});
        EXPECT_FALSE(HasFlags(flags, CollisionFlags::Below)) << "move " << i;
        // The first moves fall through the air and touch nothing, so contacts are counted instead
        // of being demanded each time.
        touching += HasFlags(flags, CollisionFlags::Sides) ? 1 : 0;
        EXPECT_LT(Feet(controller).y, y) << "it keeps sliding down, move " << i;
        y = Feet(controller).y;
    }
    EXPECT_GT(touching, 10);
    EXPECT_LT(Feet(controller).x, -1.0f) << "it slid down the slope";
}

// ---- steps
// ----------------------------------------------------------------------------------------------------

struct StepCase
{
    float height;
    bool climbed;
};

class StepTest : public PhysicsLevel, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(StepTest, StepsUnderTheStepOffsetAreClimbed)
{
    const StepCase& c = GetParam();
    AddFloor();
    // With its centre at half its height, the box stands on the floor and its top is at c.height.
    AddBox("Step", {5.0f, c.height * 0.5f, 0.0f}, {6.0f, c.height, 6.0f}); // from x = 2 to 8
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    // The heights in the case table lie on both sides of 0.3, so another step offset would make
    // the cases meaningless.
    ASSERT_FLOAT_EQ(controller.StepOffset(), 0.3f);
    Settle(controller);
    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < 40; ++i)
    {
        last = controller.Move({0.1f, -0.1f, 0.0f});
    }
    if (c.climbed)
    {
        // 40 moves of 0.1 end at x = 4, on top of the step; climbing takes nothing from the
        // forward travel.
        EXPECT_NEAR(Feet(controller).y, c.height + kControllerStandingY, 0.01f);
        EXPECT_NEAR(Feet(controller).x, 4.0f, 0.02f);
        EXPECT_EQ(last, CollisionFlags::Below);
    }
    else
    {
        // The grown capsule's lower sphere (centre at its feet + 0.58) rests against the step's edge or face.
        const float reach = 0.5f + kSkin;
        // How far the sphere's centre, at 0.58, lies above the top of the step. At height 0.35
        // that is 0.23, so the sphere rests on the edge and the feet stop at 2 - sqrt(0.58² -
        // 0.23²), about 1.47. At 0.6 the centre is below the top, the value is held at 0, and the
        // face stops the feet at 1.42.
        const float below = std::max(kControllerStandingY + 0.5f - c.height, 0.0f);
        EXPECT_NEAR(Feet(controller).y, kControllerStandingY, 0.01f);
        EXPECT_NEAR(Feet(controller).x, 2.0f - std::sqrt(reach * reach - below * below), 0.01f);
        EXPECT_EQ(last, CollisionFlags::Sides | CollisionFlags::Below);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true},
                                           StepCase{0.35f, false}, StepCase{0.6f, false}),
                         [](const auto& info)
                         { return "height_" + std::to_string(static_cast<int>(info.param.height * 100)); });

// ---- ignoring colliders, other controllers
// -------------------------------------------------------------------

TEST_F(ControllerTest, OneWayPlatformIgnoredForOneControllerStillStopsAnother)
{
    BoxCollider& platform = AddBox("Platform", {0.0f, 3.0f, 0.0f}, {8.0f, 0.5f, 6.0f}); // y 2.75 .. 3.25
    CharacterController& passing = AddController("Passing", {-2.0f, 0.0f, 0.0f});
    CharacterController& blocked = AddController("Blocked", {2.0f, 0.0f, 0.0f});
    Physics::IgnoreCollision(platform, passing);
    // Asked with the arguments the other way round: an ignored pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(passing, platform));
    EXPECT_FALSE(Physics::GetIgnoreCollision(blocked, platform));

    CollisionFlags passingFlags = CollisionFlags::None;
    CollisionFlags blockedFlags = CollisionFlags::None;
    for (int i = 0; i < 16; ++i)
    {
        passingFlags = passing.Move({0.0f, 0.25f, 0.0f});
        // Both try to rise by 4 in total. The blocked one stops with its head at 2.67, under the
        // platform, and the other ends with its feet at 4, above the top at 3.25, ready to land on
        // it.
        blockedFlags = blocked.Move({0.0f, 0.25f, 0.0f});
    }
    EXPECT_EQ(passingFlags, CollisionFlags::None);
    EXPECT_NEAR(Feet(passing).y, 4.0f, 1e-3f);
    EXPECT_EQ(blockedFlags, CollisionFlags::Above);
    EXPECT_NEAR(Feet(blocked).y + 2.0f, 2.75f - kSkin, kControllerTolerance);

    // Collisions restored: the runner that passed lands on the platform.
    Physics::IgnoreCollision(platform, passing, false);
    for (int i = 0; i < 10 && !passing.IsGrounded(); ++i)
    {
        passing.Move({0.0f, -0.2f, 0.0f});
    }
    EXPECT_TRUE(passing.IsGrounded());
    EXPECT_NEAR(Feet(passing).y, 3.25f + kControllerStandingY, kControllerTolerance);
}

TEST_F(ControllerTest, ControllersBlockEachOtherUnlessTheirLayersDoNotCollide)
{
    AddFloor();
    CharacterController& standing = AddController("Standing", {2.0f, 0.2f, 0.0f});
    CharacterController& walking = AddController("Walking", {0.0f, 0.2f, 0.0f});
    Settle(standing);
    Settle(walking);
    EXPECT_TRUE(HasFlags(walking.Move({2.0f, -0.1f, 0.0f}), CollisionFlags::Sides));
    // Both keep their skin: 2 x skin between the capsules.
    EXPECT_NEAR(Feet(standing).x - Feet(walking).x, 1.0f + 2.0f * kSkin, kControllerTolerance);

    const int player = LayerMask::NameToLayer("Player");
    Physics::IgnoreLayerCollision(player, player);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, player));
    // The same move again, from about 0.84, now ends near 2.84, beyond the standing controller at
    // 2.
    EXPECT_FALSE(HasFlags(walking.Move({2.0f, -0.1f, 0.0f}), CollisionFlags::Sides));
    EXPECT_GT(Feet(walking).x, Feet(standing).x);
}

TEST_F(ControllerTest, IgnoresCollidersOfItsOwnObjectAndTriggers)
{
    AddFloor();
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    GameObject& child = GameObject::Create("Hitbox", &controller.transform());
    child.AddComponent<BoxCollider>().SetSize({3.0f, 3.0f, 3.0f});
    BoxCollider& trigger = AddBox("Trigger", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, "Default");
    trigger.SetIsTrigger(true);
    Settle(controller);
    EXPECT_EQ(controller.Move({5.0f, -0.1f, 0.0f}), CollisionFlags::Below);
    EXPECT_NEAR(Feet(controller).x, 5.0f, 1e-3f);
}

// ---- switching off, writing the position
// ---------------------------------------------------------------------

TEST_F(ControllerTest, SwitchedOffWhileThePositionIsWrittenDirectly)
{
    AddFloor();
    AddBox("Wall", {5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    CharacterController& controller = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(controller);

    controller.SetEnabled(false);
    EXPECT_FALSE(controller.IsRegistered());
    // The ray ends at x = 2, short of the wall, so the runner is the only thing it could have
    // found.
    EXPECT_FALSE(Physics::Raycast({-3.0f, 1.0f, 0.0f}, Vector3::Right(), 5.0f));
    // Moving while switched off is a harmless call: it reports no contacts and leaves the position
    // as it was.
    EXPECT_EQ(controller.Move({1.0f, 0.0f, 0.0f}), CollisionFlags::None);
    EXPECT_NEAR(Feet(controller).x, 0.0f, 1e-4f);

    // Teleported past the wall, then switched on again: it moves on from there.
    controller.transform().SetPosition({7.0f, kControllerStandingY, 0.0f});
    controller.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({10.0f, 1.0f, 0.0f}, Vector3::Left(), 5.0f));
    EXPECT_EQ(controller.Move({1.0f, -0.05f, 0.0f}), CollisionFlags::Below);
    EXPECT_NEAR(Feet(controller).x, 8.0f, 1e-3f);

    // A direct write while switched on is taken over by the next move too.
    controller.transform().SetPosition({-4.0f, 1.0f, 0.0f});
    // The move starts from the written place, not from where the last one ended near x = 8. It
    // asks for 2 down from a height of 1 and is stopped by the floor.
    controller.Move({0.0f, -2.0f, 0.0f});
    EXPECT_NEAR(Feet(controller).x, -4.0f, 1e-4f);
    EXPECT_NEAR(Feet(controller).y, kControllerStandingY, kControllerTolerance);
}

TEST_F(ControllerTest, ScaleAndCenterShapeTheCapsule)
{
    AddFloor();
    CharacterController& controller = AddController("Runner", {0.0f, 3.0f, 0.0f});
    controller.transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    // Radius 0.5 becomes 1.0 through the x scale of 2. Height 2 would shrink to 1 through the y
    // scale of 0.5, but is held at two radii, since a capsule can't be shorter than its two end
    // spheres.
    EXPECT_FLOAT_EQ(controller.ScaledRadius(), 1.0f);
    EXPECT_FLOAT_EQ(controller.ScaledHeight(), 2.0f); // never less than twice the radius
    Physics::SyncTransforms();
    controller.Move({0.0f, -5.0f, 0.0f});
    // Centre at feet + (0, 0.5, 0) after scaling; the capsule reaches 1 below it.
    EXPECT_NEAR(Feet(controller).y + 0.5f - 1.0f, kSkin, kControllerTolerance);
}

TEST_F(ControllerTest, RecoversFromOverlapsAndIgnoresTinyMoves)
{
    AddFloor();
    CharacterController& controller = AddController("Runner", {0.0f, -0.3f, 0.0f}); // sunk into the floor
    // The feet start 0.3 under the surface, and the small downward move has to end with them at
    // 0.08 above it.
    EXPECT_TRUE(HasFlags(controller.Move({0.0f, -0.01f, 0.0f}), CollisionFlags::Below));
    EXPECT_NEAR(Feet(controller).y, kControllerStandingY, kControllerTolerance);

    const Vector3 before = Feet(controller);
    // A move this small is dropped. The result is None although the controller rests on the floor,
    // so None here doesn't mean that it is in the air.
    EXPECT_EQ(controller.Move({0.0005f, 0.0f, 0.0f}), CollisionFlags::None);
    EXPECT_TRUE(Feet(controller) == before);
}

} // namespace
} // namespace Vantrel::Platform::Testing
