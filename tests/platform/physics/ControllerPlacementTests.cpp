/*
 * Checks that placing a controller at its transform while it stays in the world gives the same
 * results as switching it off, writing the pose and switching it on again. Scenario functions
 * build a level, call Put and then look through ray casts, moves or trigger journals. The
 * parameterized test runs them in both ways with the same expectations, so a difference shows as
 * one failing twin. A separate test at the end covers what those outcomes can't tell apart: that
 * placing raises no disable event.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/IControllerColliderHitHandler.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace Vantrel::Platform::Testing
{
namespace
{

constexpr float kStandingY = 0.08f; // the skin above a floor at y = 0
constexpr float kTolerance = 0.005f;

using Journal = std::vector<std::string>;

class HitLog : public Behaviour, public IControllerColliderHitHandler
{
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override
    {
        hits.push_back(hit.collider ? hit.collider->gameObject().Name() : "?");
    }
    std::vector<std::string> hits;
};

// How the controller is put at a written pose: switched off around the write (the reference), or placed at
// its transform while it stays in the world.
enum class Way
{
    SwitchedOffAroundTheWrite,
    PlacedAtTransform,
};

// The helpers are made public here because the scenarios are free functions that get the level by
// reference.
class PlacementLevel : public PhysicsLevel
{
protected:
    void SetUp() override
    {
        PhysicsLevel::SetUp();
        journal = std::make_shared<Journal>();
        // Counts disable events of any behaviour, not just the controller's. The handler captures
        // this, so TearDown has to unsubscribe it before the fixture goes away.
        _watching = _engine.BehaviourDisabled().Subscribe([this](Behaviour&) { ++switchedOff; });
    }
    void TearDown() override
    {
        _engine.BehaviourDisabled().Unsubscribe(_watching);
        PhysicsLevel::TearDown();
    }

public:
    using PhysicsLevel::AddBox;
    using PhysicsLevel::AddController;
    using PhysicsLevel::AddFloor;
    using PhysicsLevel::Feet;
    using PhysicsLevel::Settle;

    // The enabled state is read before anything changes, so a controller that was already off
    // stays off in both ways and just has its transform written.
    void Put(CharacterController& controller, const Vector3& feet) const
    {
        const bool on = controller.Enabled();
        if (way == Way::SwitchedOffAroundTheWrite && on)
        {
            controller.SetEnabled(false);
        }
        controller.transform().SetPosition(feet);
        if (way == Way::SwitchedOffAroundTheWrite && on)
        {
            controller.SetEnabled(true);
        }
        if (way == Way::PlacedAtTransform && on)
        {
            controller.PlaceAtTransform();
        }
    }

    // Returns a copy with the entries of this one tick. The journal is cleared in place because
    // the trigger logs share it; a new one would cut them off.
    Journal Step()
    {
        journal->clear();
        Physics::Simulate(kTick);
        return *journal;
    }

    Way way = Way::PlacedAtTransform;
    std::shared_ptr<Journal> journal;
    int switchedOff = 0;

private:
    Event<Behaviour&>::SubscriptionId _watching{};
};

struct PlacementCase
{
    const char* name;
    std::function<void(PlacementLevel&)> run;
};

// GoogleTest finds these overloads by argument-dependent lookup and prints the name in place of
// raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

void PrintTo(Way way, std::ostream* out)
{
    *out << (way == Way::PlacedAtTransform ? "placed" : "switched off");
}

class PlacementTest : public PlacementLevel,
                      public ::testing::WithParamInterface<std::tuple<PlacementCase, Way>>
{
};

TEST_P(PlacementTest, PlacingAtTheTransformActsAsSwitchingOffAroundTheWrite)
{
    // Has to be set before the scenario runs, since Put reads it.
    way = std::get<1>(GetParam());
    std::get<0>(GetParam()).run(*this);
}

void QueriesFindItAtOnce(PlacementLevel& level)
{
    level.AddFloor();
    level.AddBox("Wall", {5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.2f, 0.0f});
    PlacementLevel::Settle(runner);
    level.Put(runner, {7.0f, kStandingY, 0.0f});
    EXPECT_TRUE(runner.IsRegistered());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10.0f, 1.0f, 0.0f}, Vector3::Left(), hit, 5.0f));
    // The name matters: the ray ends at x = 5, inside the wall whose near face is at 5.5, so
    // without the runner at 7 it would hit the wall instead.
    EXPECT_EQ(hit.collider->gameObject().Name(), "Runner");
    EXPECT_FALSE(Physics::Raycast({-3.0f, 1.0f, 0.0f}, Vector3::Right(), 5.0f)) << "nothing where it was";
}

void NeverSweptThroughWhatLiesBetween(PlacementLevel& level)
{
    level.AddFloor();
    level.AddBox("Wall", {5.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.2f, 0.0f});
    HitLog& log = runner.gameObject().AddComponent<HitLog>();
    PlacementLevel::Settle(runner);
    log.hits.clear();
    level.Put(runner, {7.0f, kStandingY, 0.0f});
    // A sweep from the old place at x = 0 would meet the wall's face at 4.5. Starting from 7, the
    // move ends at 8 with floor contact alone.
    EXPECT_EQ(runner.Move({1.0f, -0.05f, 0.0f}), CollisionFlags::Below);
    EXPECT_NEAR(PlacementLevel::Feet(runner).x, 8.0f, 1e-3f);
    EXPECT_EQ(std::count(log.hits.begin(), log.hits.end(), "Wall"), 0);
}

void PushedOutOfAnOverlapAtTheNextMove(PlacementLevel& level)
{
    level.AddFloor();
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.2f, 0.0f});
    PlacementLevel::Settle(runner);
    level.Put(runner, {2.0f, -0.3f, 0.0f}); // sunk into the floor
    // A downward move of just 0.01 has to lift the feet from -0.3 to 0.08. The push is straight
    // up, so x stays at 2.
    EXPECT_TRUE(HasFlags(runner.Move({0.0f, -0.01f, 0.0f}), CollisionFlags::Below));
    EXPECT_NEAR(PlacementLevel::Feet(runner).y, kStandingY, kTolerance);
    EXPECT_NEAR(PlacementLevel::Feet(runner).x, 2.0f, 1e-4f);
}

// The zone covers x = 2.5 to 3.5, so a runner at 0 is clear of it and one at 3 is inside. Contacts
// are compared from step to step, not from placement to placement: placing twice at 3.05 gives
// Stay both times. The order, zone before runner, is part of the expectation.
void TriggerContactsFollowThePlaces(PlacementLevel& level)
{
    BoxCollider& zone = level.AddBox("Zone", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, "Default");
    zone.SetIsTrigger(true);
    zone.gameObject().AddComponent<TriggerLog>(level.journal, "zone");
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.0f, 0.0f});
    runner.gameObject().AddComponent<TriggerLog>(level.journal, "runner");
    Physics::SyncTransforms();
    EXPECT_TRUE(level.Step().empty());
    level.Put(runner, {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(level.Step(), (Journal{"zone.Enter:Runner", "runner.Enter:Zone"}));
    for (float x : {3.05f, 3.05f, 2.95f})
    {
        level.Put(runner, {x, 0.0f, 0.0f});
        EXPECT_EQ(level.Step(), (Journal{"zone.Stay:Runner", "runner.Stay:Zone"})) << "placed at " << x;
    }
    // Out and back before the step: the contact goes on.
    level.Put(runner, {-5.0f, 0.0f, 0.0f});
    level.Put(runner, {3.0f, 0.0f, 0.0f});
    EXPECT_EQ(level.Step(), (Journal{"zone.Stay:Runner", "runner.Stay:Zone"}));
    level.Put(runner, {-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(level.Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
}

void ItsOwnCollidersAreCarriedAfterwards(PlacementLevel& level)
{
    level.AddFloor();
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.2f, 0.0f});
    GameObject& hitbox = GameObject::Create("Hitbox", &runner.transform());
    hitbox.AddComponent<BoxCollider>().SetSize({3.0f, 3.0f, 3.0f});
    // A solid box put below the runner after both were in the world: placing it makes the runner its carrier.
    BoxCollider& shield = level.AddBox("Shield", {1.5f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f});
    PlacementLevel::Settle(runner);
    // Parented after settling, so the placement is what has to pick up the new carrier. The shield
    // covers x = 1.25 to 1.75, right in the path of the 5-unit move below.
    shield.transform().SetParent(&runner.transform(), true);
    level.Put(runner, {0.0f, kStandingY, 0.0f});
    EXPECT_EQ(runner.Move({5.0f, -0.05f, 0.0f}), CollisionFlags::Below) << "neither box stops it";
    EXPECT_NEAR(PlacementLevel::Feet(runner).x, 5.0f, 1e-3f);
}

void LeftAloneWhileSwitchedOff(PlacementLevel& level)
{
    level.AddFloor();
    CharacterController& runner = level.AddController("Runner", {0.0f, 0.2f, 0.0f});
    PlacementLevel::Settle(runner);
    runner.SetEnabled(false);
    // Neither way may bring a disabled controller back into the world. The written pose counts
    // once it is enabled again, and with no wall in this level the ray at y = 1 can hit nothing
    // but the runner.
    level.Put(runner, {7.0f, kStandingY, 0.0f});
    EXPECT_FALSE(runner.IsRegistered());
    EXPECT_FALSE(Physics::Raycast({10.0f, 1.0f, 0.0f}, Vector3::Left(), 5.0f));
    runner.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({10.0f, 1.0f, 0.0f}, Vector3::Left(), 5.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Controllers, PlacementTest,
    ::testing::Combine(
        ::testing::Values(
            PlacementCase{"QueriesFindItAtOnce", QueriesFindItAtOnce},
            PlacementCase{"NeverSweptThroughWhatLiesBetween", NeverSweptThroughWhatLiesBetween},
            PlacementCase{"PushedOutOfAnOverlapAtTheNextMove", PushedOutOfAnOverlapAtTheNextMove},
            PlacementCase{"TriggerContactsFollowThePlaces", TriggerContactsFollowThePlaces},
            PlacementCase{"ItsOwnCollidersAreCarriedAfterwards", ItsOwnCollidersAreCarriedAfterwards},
            PlacementCase{"LeftAloneWhileSwitchedOff", LeftAloneWhileSwitchedOff}),
        ::testing::Values(Way::SwitchedOffAroundTheWrite, Way::PlacedAtTransform)),
    [](const auto& info)
    {
        // Test names must be unique, so the way is appended, as in "QueriesFindItAtOnce_Placed".
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Way::PlacedAtTransform ? "_Placed" : "_SwitchedOff");
    });

TEST_F(PlacementLevel, APlacementNeverTakesTheControllerOutOfTheWorld)
{
    AddFloor();
    CharacterController& runner = AddController("Runner", {0.0f, 0.2f, 0.0f});
    Settle(runner);
    for (int i = 0; i < 10; ++i)
    {
        Put(runner, {0.1f * static_cast<float>(i), kStandingY, 0.0f});
    }
    // The counter is the real check here: a controller switched off and on again would also end up
    // registered.
    EXPECT_EQ(switchedOff, 0);
    EXPECT_TRUE(runner.IsRegistered());
}

} // namespace
} // namespace Vantrel::Platform::Testing
