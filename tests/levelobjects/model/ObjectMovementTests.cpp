// The general movement ability on a real runner of a host: movement-state thresholds by the x speed,
// landing, and when the input direction is dropped.

#include "match/core/levelobjects/model/ObjectMovement.h"
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Conditions = ObjectStates::ObjectConditions;
using States = ObjectStates::MovementStates;

// Gives each test a host without clients and one real runner carrying the ability. The ability can
// then be called by hand, with no other player or network delay involved.
class ObjectMovementTest : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        StartMatch(GameMode::Host, 0, 0, Data::ModeType::Main);
        runner = SpawnRunner(_server->LocalPlayer());
        ASSERT_NE(runner, nullptr);
        Step(3);
        // The component joins an object that has already spawned, so PreInitialization is run
        // again by hand. The check after it confirms that the lookup returns this very instance.
        movement = &runner->Object3D()->gameObject().AddComponent<ObjectMovement>();
        runner->Object3D()->PreInitialization();
        ASSERT_EQ(runner->Object3D()->FindAbility<ObjectMovement>(), movement);
    }

    // Neither pointer owns anything: the runner belongs to the match and the ability to the
    // runner's game object.
    VTNetworkObjectController* runner = nullptr;
    ObjectMovement* movement = nullptr;
};

TEST_F(ObjectMovementTest, MovementStatesFollowTheThresholdsAndTheInputIsDroppedWhereItMustBe)
{
    // The first fields are what the ability finds, the last two what one call must leave behind.
    struct Case
    {
        const char* name;
        Conditions condition;
        States state;
        float speed;
        bool grounded;
        bool forbidden;
        States expected;
        bool inputDropped;
    };
    // The threshold itself still counts as idle from both sides: at 0.05 an idle runner stays idle
    // and a running one stops, while 0.06 runs. The sign does not matter, as -0.06 runs too.
    const float idle = 0.05f;
    const Case cases[] = {
        {"idle at the threshold", Conditions::Normal, States::Idle, idle, true, false, States::Idle, false},
        {"idle above it", Conditions::Normal, States::Idle, 0.06f, true, false, States::Running, false},
        {"idle backwards above it", Conditions::Damaged, States::Idle, -0.06f, true, false, States::Running,
         false},
        {"running at the threshold", Conditions::Normal, States::Running, idle, true, false, States::Idle,
         false},
        {"running above it", Conditions::Normal, States::Running, 0.06f, true, false, States::Running, false},
        {"falling onto the ground", Conditions::Normal, States::Falling, 3.0f, true, false, States::Idle,
         false},
        {"falling in the air", Conditions::Normal, States::Falling, 3.0f, false, false, States::Falling,
         false},
        {"jumping onto the ground", Conditions::Normal, States::Jumping, 0.0f, true, false, States::Idle,
         false},
        {"wall sliding", Conditions::Normal, States::WallSliding, 0.0f, false, false, States::WallSliding,
         true},
        {"movement forbidden", Conditions::Normal, States::Running, 5.0f, true, true, States::Running, true},
        {"hooked on the wire", Conditions::Normal, States::HookingWire, 0.0f, true, true, States::HookingWire,
         false},
        {"stunned", Conditions::Stunned, States::Idle, 5.0f, true, true, States::Idle, false},
    };
    HeroMovementController& controller = *runner->NetworkCC();
    for (const Case& c : cases)
    {
        // Everything the ability reads is set anew for each case, since the runner is shared and
        // would otherwise keep the previous case's values.
        runner->SetConditionState(c.condition);
        runner->SetMovementState(c.state);
        controller.Velocity = Platform::Vector3(c.speed, 0.0f, 0.0f);
        controller.IsGrounded = c.grounded;
        // Must not be zero, or a dropped direction could not be told from a kept one.
        controller.InputDirection = Platform::Vector2(1.0f, 0.0f);
        movement->MovementForbidden = c.forbidden;
        // Called once and without a step, so each expectation is the result of a single change:
        // landing at speed 3 gives Idle, not Running.
        movement->ProcessAbility();
        EXPECT_EQ(runner->MovementState(), c.expected) << c.name;
        EXPECT_EQ(controller.InputDirection.Get() == Platform::Vector2(), c.inputDropped) << c.name;
    }
    movement->MovementForbidden = true;
    // The flag is set just before, so the call has something to clear.
    movement->InitData(1);
    EXPECT_FALSE(movement->MovementForbidden) << "a new spawn moves freely";
    EXPECT_EQ(ObjectMovement::IgnoreDirectionMovements(), std::set<States>{States::WallSliding});
}

} // namespace
} // namespace Vantrel::Engine::Testing
