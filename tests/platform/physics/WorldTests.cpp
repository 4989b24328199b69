/*
 * Drives the physics layer through real engines and checks who owns a world, when it steps and
 * what reaches the components. A world comes with its Engine, and the static Physics calls go to
 * the world of the engine that is current, so most tests open by building an Engine and the calls
 * depend on it being alive. Steps come either from Engine::Step or, once auto simulation is
 * switched off, from Physics::Simulate. Trigger events are read from a journal of strings that the
 * TriggerLog components share with the test. The last test checks the layer names and bit masks by
 * themselves and needs no engine.
 */
#include "PhysicsTestSupport.h"

#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <memory>

namespace Vantrel::Platform::Testing
{
namespace
{

TEST(PhysicsWorldTest, EachEngineHasItsOwnWorldThatGoesWithIt)
{
    // Without an engine a query simply finds nothing, while a setting throws, because there is no
    // world to keep it.
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Down()));
    EXPECT_THROW(Physics::SetGravity(Vector3::Zero()), std::logic_error);

    // A weak pointer watches the world without keeping it alive; a shared one would make the
    // expiry check after the block fail.
    std::weak_ptr<PhysicsWorld> first;
    {
        Engine engine;
        first = PhysicsWorld::CurrentWeak();
        ASSERT_FALSE(first.expired());
        GameObject::Create("Floor").AddComponent<BoxCollider>();
        EXPECT_EQ(first.lock()->ColliderCount(), 1u);
        {
            // A nested engine becomes the current one, with an empty world of its own. The outer
            // floor must not be found from here, and the outer world has to be current again once
            // this scope ends.
            Engine inner;
            EXPECT_NE(PhysicsWorld::Current(), first.lock().get());
            EXPECT_FALSE(Physics::CheckSphere(Vector3::Zero(), 0.1f)) << "the other engine's colliders";
        }
        EXPECT_EQ(PhysicsWorld::Current(), first.lock().get());
        EXPECT_TRUE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
    }
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

TEST(PhysicsWorldTest, TearingTheEngineDownWithContactsAndBodiesIsClean)
{
    // The journal is created outside the engine's scope and held by shared pointer, since the
    // components may still write to it while the engine is being destroyed.
    auto journal = std::make_shared<std::vector<std::string>>();
    {
        Engine engine;
        Physics::SetAutoSimulation(false);
        GameObject& zone = GameObject::Create("Zone");
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        zone.AddComponent<TriggerLog>(journal, "zone");
        GameObject& crate = GameObject::Create("Crate");
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<TriggerLog>(journal, "crate");
        Physics::Simulate(kTick);
        // One simulated step gives two entries, as the overlapping zone and crate both carry a
        // log. The journal is then cleared so that only the teardown is counted below.
        EXPECT_EQ(journal->size(), 2u);
        journal->clear();
    }
    // Each side heard the other leave as it went (or nothing once its own object was going).
    EXPECT_LE(journal->size(), 1u);
}

TEST(PhysicsWorldTest, AutoSimulationStepsByTheFixedDeltaTime)
{
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    Time::SetFixedDeltaTime(0.02f);
    // Steps are paid from accumulated time: 0.05 holds two steps of 0.02 and leaves 0.01. The next
    // 0.05 makes 0.06, which is three more steps, so the count goes from 2 to 5.
    engine.Step(0.05f);
    EXPECT_EQ(world.StepCount(), 2u);
    engine.Step(0.05f);
    EXPECT_EQ(world.StepCount(), 5u);

    // The network layer drives the steps itself.
    Physics::SetAutoSimulation(false);
    // With auto simulation off, frame time no longer turns into physics steps; only the explicit
    // Simulate call below moves the count.
    engine.Step(0.05f);
    EXPECT_EQ(world.StepCount(), 5u);
    Physics::Simulate(1.0f / 60.0f);
    EXPECT_EQ(world.StepCount(), 6u);
}

TEST(PhysicsWorldTest, TriggersReachBehavioursThroughTheFrameLoop)
{
    Engine engine;
    auto journal = std::make_shared<std::vector<std::string>>();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<TriggerLog>(journal, "zone");
    GameObject& ball = GameObject::Create("Ball");
    ball.Transform().SetPosition({0.0f, 5.0f, 0.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    // 120 frames of 1/60 second are two seconds, enough for the ball to fall from height 5 right
    // through the zone. Only the zone has a log, so its Enter has to come first and its Exit last.
    for (int i = 0; i < 120; ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    ASSERT_GE(journal->size(), 2u);
    EXPECT_EQ(journal->front(), "zone.Enter:Ball");
    EXPECT_EQ(journal->back(), "zone.Exit:Ball");
}

TEST(PhysicsWorldTest, SimulateRefusesBadSteps)
{
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    Physics::SetAutoSimulation(false);
    // Negative and infinite steps are dropped without being counted. Zero is different: it is
    // accepted and counts as a step.
    Physics::Simulate(-1.0f);
    Physics::Simulate(Mathf::Infinity);
    EXPECT_EQ(world.StepCount(), 0u);
    Physics::Simulate(0.0f);
    EXPECT_EQ(world.StepCount(), 1u);
}

TEST(PhysicsWorldTest, InstantiatedCollidersKeepTheirSettingsAndJoinTheWorld)
{
    Engine engine;
    Physics::SetAutoSimulation(false);
    GameObject& original = GameObject::Create("Runner");
    // The values set here serve to show that Instantiate carries over settings and not just
    // component types.
    CharacterController& controller = original.AddComponent<CharacterController>();
    controller.SetRadius(0.3f);
    controller.SetStepOffset(0.2f);
    BoxCollider& hitbox = original.AddComponent<BoxCollider>();
    hitbox.SetSize({2.0f, 1.0f, 1.0f});
    hitbox.SetIsTrigger(true);
    Rigidbody& body = original.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);

    GameObject& copy = Object::Instantiate(original, Vector3(10.0f, 0.0f, 0.0f), Quaternion::Identity());
    auto* copiedController = copy.GetComponent<CharacterController>();
    auto* copiedBox = copy.GetComponent<BoxCollider>();
    auto* copiedBody = copy.GetComponent<Rigidbody>();
    ASSERT_NE(copiedController, nullptr);
    ASSERT_NE(copiedBox, nullptr);
    ASSERT_NE(copiedBody, nullptr);
    EXPECT_FLOAT_EQ(copiedController->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(copiedController->StepOffset(), 0.2f);
    EXPECT_TRUE(copiedBox->IsTrigger());
    EXPECT_TRUE(copiedBox->Size() == Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_TRUE(copiedBody->IsKinematic());
    EXPECT_TRUE(copiedController->IsRegistered());
    EXPECT_TRUE(copiedBox->IsRegistered());
    // Two colliders on the original and two on the copy make four; the rigidbodies do not count as
    // colliders.
    EXPECT_EQ(PhysicsWorld::Of(engine).ColliderCount(), 4u);
    // The original's box is 2 wide around the origin and ends near x = 1, so a hit at x = 10 can
    // only come from the copy.
    EXPECT_TRUE(Physics::CheckSphere({10.0f, 0.0f, 0.0f}, 0.1f));
}

TEST(LayerMaskTest, NamesAndMasks)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    const int ground = LayerMask::NameToLayer("Ground");
    const int player = LayerMask::NameToLayer("Player");
    // Both layers must exist before their numbers are used as shift counts below, since shifting
    // by -1 is undefined.
    ASSERT_GE(ground, 0);
    ASSERT_GE(player, 0);
    EXPECT_EQ(LayerMask::LayerToName(ground), "Ground");
    EXPECT_GE(LayerMask::NameToLayer("CheckPoint"), 0);
    EXPECT_GE(LayerMask::NameToLayer("OnlyPlayer"), 0);
    EXPECT_GE(LayerMask::NameToLayer("Effect"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An unknown name adds no bit: the result is the same as for Ground and Player alone.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Player", "Nope"}), (1 << ground) | (1 << player));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Ground"})).Contains(ground));
    // Even a mask with every bit set holds only layers 0 to 31, so 32 is outside it and must not
    // wrap round to layer 0.
    EXPECT_FALSE(LayerMask(~0).Contains(32));
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

} // namespace
} // namespace Vantrel::Platform::Testing
