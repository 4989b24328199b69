/*
 * Checks how rigid bodies fall, slide, sleep and carry colliders, and how they share an object
 * with a character controller. Each test builds a small scene with the fixture's helpers, advances
 * it in fixed steps of kTick and compares the outcome with values worked out by hand. Near
 * comparisons allow for contact and rounding; exact ones mark state that must not have changed at
 * all.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>

namespace Vantrel::Platform::Testing
{
namespace
{

class BodyTest : public PhysicsLevel
{
protected:
    // A unit cube, so on a floor at height 0 its centre rests at 0.5. The trigger flag is set
    // before the body is added, so the body starts with the collider in its final state.
    Rigidbody& AddCrate(const Vector3& position, bool trigger = false)
    {
        BoxCollider& box = AddBox("Crate", position, Vector3::One(), "Effect");
        box.SetIsTrigger(trigger);
        return box.gameObject().AddComponent<Rigidbody>();
    }

    // Advances physics only, in equal steps, so results do not depend on real time.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
        {
            Physics::Simulate(kTick);
        }
    }
};

TEST_F(BodyTest, FallsUnderGravityAndComesToRestOnTheFloor)
{
    AddFloor();
    Rigidbody& crate = AddCrate({0.0f, 3.0f, 0.0f});
    Physics::Simulate(kTick);
    EXPECT_NEAR(crate.Velocity().y, -9.81f * kTick, 1e-4f);
    // The velocity is updated first and the new value moves the body, so the first step already
    // drops it by g x dt². Moving with the old velocity would leave it at 3.
    EXPECT_NEAR(crate.Position().y, 3.0f - 9.81f * kTick * kTick, 1e-4f);
    // The fall of 2.5 takes about 0.7 s, some 43 steps of 1/60 s; the rest of the 120 lets the
    // crate settle and fall asleep.
    Run(120);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f) << "resting on the floor, not in it";
    EXPECT_NEAR(crate.Velocity().y, 0.0f, 1e-3f);
    EXPECT_TRUE(crate.IsSleeping());

    // A velocity change does not depend on mass. After one step of gravity about 4.84 of the 5 is
    // left, which lifts the crate by 0.08 to 0.58, above the bound of 0.55.
    crate.AddForce({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(crate.IsSleeping());
    Physics::Simulate(kTick);
    EXPECT_GT(crate.Position().y, 0.55f);
}

TEST_F(BodyTest, SlidesAlongWhatItHitsAndKeepsToThePlaneWhenFrozen)
{
    AddFloor();
    AddBox("Wall", {3.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    Rigidbody& crate = AddCrate({0.0f, 1.5f, 0.0f});
    crate.SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    crate.SetAngularVelocity({1.0f, 2.0f, 3.0f});
    // With rotation frozen, the angular velocity set above is dropped at once, without waiting for
    // a step.
    EXPECT_TRUE(crate.AngularVelocity() == Vector3::Zero());
    crate.AddForce({6.0f, 0.0f, 4.0f}, ForceMode::Impulse); // mass 1
    EXPECT_NEAR(crate.Velocity().x, 6.0f, 1e-5f);
    EXPECT_EQ(crate.Velocity().z, 0.0f);
    Run(90);
    // The wall's near face is at 3 - 0.5 = 2.5, and adding half the crate's width gives its
    // leading face.
    EXPECT_NEAR(crate.Position().x + 0.5f, 2.5f, 0.01f) << "stopped at the wall";
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f) << "and slid down to the floor";
    EXPECT_EQ(crate.Position().z, 0.0f);
    EXPECT_TRUE(crate.Rotation() == Quaternion::Identity());
}

TEST_F(BodyTest, TriggerOnlyBodiesFallThroughAndKinematicOnesStay)
{
    AddFloor();
    Rigidbody& ghost = AddCrate({0.0f, 2.0f, 0.0f}, true);
    Rigidbody& held = AddCrate({3.0f, 2.0f, 0.0f});
    held.SetIsKinematic(true);
    Run(60);
    // In 60 steps a free fall covers about 5, from 2 to about -3, well past the floor that would
    // have held a solid crate.
    EXPECT_LT(ghost.Position().y, -1.0f);
    EXPECT_FLOAT_EQ(held.Position().y, 2.0f);

    // A crown coming to rest: made kinematic without gravity, it stays where it is.
    ghost.SetIsKinematic(true);
    ghost.SetUseGravity(false);
    const float y = ghost.Position().y;
    Run(10);
    EXPECT_FLOAT_EQ(ghost.Position().y, y);
}

TEST_F(BodyTest, ForcesDragAndSleepSettings)
{
    Physics::SetGravity(Vector3::Zero());
    Rigidbody& crate = AddCrate(Vector3::Zero());
    crate.SetMass(2.0f);
    // A refused value leaves the earlier mass in place, and the force below is worked out with 2.
    crate.SetMass(-1.0f); // refused
    EXPECT_FLOAT_EQ(crate.Mass(), 2.0f);
    crate.AddForce({120.0f, 0.0f, 0.0f}); // over one step: dv = F / m x dt
    Physics::Simulate(kTick);
    // 120 / 2 x 1/60 = 1.
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-4f);
    crate.SetDrag(60.0f);
    Physics::Simulate(kTick);
    // Fits a damping of v / (1 + drag x dt) = 1 / (1 + 60/60) = 0.5. A factor of 1 - drag x dt
    // would have stopped the crate.
    EXPECT_NEAR(crate.Velocity().x, 0.5f, 1e-4f);

    crate.SetVelocity({0.05f, 0.0f, 0.0f});
    crate.SetDrag(0.0f);
    // Half a second is 30 steps; the 2 extra cover the cast rounding down and the step on which
    // sleep sets in.
    Run(static_cast<int>(0.5f / kTick) + 2);
    EXPECT_TRUE(crate.IsSleeping());
    const Vector3 resting = crate.Position();
    Run(10);
    // Compared exactly: a sleeping body is not moved at all, not even by its small remaining
    // speed.
    EXPECT_TRUE(crate.Position() == resting);
    crate.WakeUp();
    crate.SetVelocity({1.0f, 0.0f, 0.0f});
    Physics::Simulate(kTick);
    EXPECT_GT(crate.Position().x, resting.x);
}

TEST_F(BodyTest, ChildCollidersMoveWithTheirBody)
{
    AddFloor();
    GameObject& cart = GameObject::Create("Cart");
    cart.Transform().SetPosition({0.0f, 3.0f, 0.0f});
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    GameObject& wheel = GameObject::Create("Wheel", &cart.Transform());
    wheel.Transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    SphereCollider& sphere = wheel.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // The collider sits on a child without a body of its own, so it belongs to the body on the
    // parent.
    EXPECT_TRUE(sphere.AttachedRigidbody() == &body);
    Run(120);
    // The wheel (1 below the cart, radius 0.5) rests on the floor.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.01f);
    EXPECT_NEAR(sphere.Bounds().center.y, 0.5f, 0.01f);
}

TEST_F(BodyTest, AControllerOnTheSameObjectMovesItInsteadOfTheBody)
{
    // A rolling ball: a controller, a body whose velocity is only stored, and its own trigger box.
    auto journal = std::make_shared<std::vector<std::string>>();
    AddFloor();
    CharacterController& ball = AddController("Ball", {0.0f, 2.0f, 0.0f});
    Rigidbody& body = ball.gameObject().AddComponent<Rigidbody>();
    BoxCollider& box = ball.gameObject().AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    // Large enough to overlap the controller on the same object, so the empty journal below means
    // something.
    box.SetSize({2.0f, 2.0f, 2.0f});
    ball.gameObject().AddComponent<TriggerLog>(journal, "ball");
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    Run(30);
    // Moved as a body, it would have gone 1.5 along x and fallen about 1.27 in these 30 steps; the
    // exact comparison rules out both.
    EXPECT_TRUE(Feet(ball) == Vector3(0.0f, 2.0f, 0.0f)) << "the body does not move it";
    EXPECT_TRUE(journal->empty()) << "its own trigger does not touch its own controller";
    EXPECT_TRUE(box.AttachedRigidbody() == &body);
    // The move asks for more than the 2 down to the floor, so it ends in contact, and Below has to
    // be the only flag.
    EXPECT_EQ(ball.Move({0.0f, -5.0f, 0.0f}), CollisionFlags::Below);
}

// Among another body and a controller elsewhere, a collider two levels below a body is carried by it, and
// so is the collider of a copy of the tree by the copy's body: both wheels come to rest on the floor.
TEST_F(BodyTest, CollidersTakeTheNearestCarrierAboveThemAlsoInCopies)
{
    AddFloor();
    AddCrate({20.0f, 3.0f, 0.0f});
    AddController("Runner", {-20.0f, 1.0f, 0.0f});
    GameObject& cart = GameObject::Create("Cart");
    cart.Transform().SetPosition({0.0f, 3.0f, 0.0f});
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    // The axle has neither body nor collider and stays at the cart's origin, so the search for a
    // carrier must pass through it and the wheel still hangs 1 below the cart.
    GameObject& axle = GameObject::Create("Axle", &cart.Transform());
    GameObject& wheel = GameObject::Create("Wheel", &axle.Transform());
    wheel.Transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    SphereCollider& sphere = wheel.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    BoxCollider& alone = AddBox("Alone", {5.0f, 5.0f, 0.0f}, Vector3::One(), "Default");

    // Placed 8 along x, so a copied wheel tied to the original cart would show up in the
    // positions.
    GameObject& copy = Object::Instantiate(cart, Vector3(8.0f, 3.0f, 0.0f), static_cast<Transform*>(nullptr));
    auto* copiedBody = copy.GetComponent<Rigidbody>();
    auto* copiedSphere = copy.GetComponentInChildren<SphereCollider>();
    // Ends the test here on failure, as the lines below dereference the pointer.
    ASSERT_NE(copiedSphere, nullptr);
    EXPECT_TRUE(copiedSphere->IsRegistered());
    EXPECT_TRUE(copiedSphere->AttachedRigidbody() == copiedBody);
    EXPECT_TRUE(alone.AttachedRigidbody() == nullptr);
    Run(120);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.01f);
    EXPECT_NEAR(copiedBody->Position().y, 1.5f, 0.01f);
    EXPECT_NEAR(copiedBody->Position().x, 8.0f, 0.01f);
    EXPECT_NEAR(alone.Bounds().center.y, 5.0f, 1e-4f) << "a collider without a carrier stays";
}

} // namespace
} // namespace Vantrel::Platform::Testing
