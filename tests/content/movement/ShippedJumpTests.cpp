// The content set's movement constants as a runner plays them: a bot's runner spawned from the shipped
// prefab, whose agent sets its movement up from its stats and the game constants (UpdateData), jumps on a
// flat floor of level geometry at 60 ticks a second, steered tick by tick by a script in place of the bot's
// rules.
//
// The game's design that the figures are held to (R = the runner's ground top speed, about 15 units a second;
// a runner is 2 units tall):
// - a standing jump clears a runner's height and stays within a few: its peak lies between 2.5 and 5 units,
//   reached after 0.4 to 0.9 seconds, and it lands after 0.8 to 1.6 seconds;
// - a running jump at full ground speed carries the runner between 0.8 R and 1.6 R units (R units a second
// for
//   about a second in the air);
// - a double jump at the top of a jump rises above the single jump's peak but stays under three runner
// heights
//   over it: its apex lies between the peak + 2 and 10 units over the floor;
// - a wall jump rises between 2 and 5 units above where it left the wall, and throws the runner off the wall
//   at between 5 units a second and R;
// - no upward or sideways speed in any of these exceeds 1.5 R.

#include "data/tables/DataManager.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/SystemConstData.h"
#include "hero/IBotController.h"
#include "hero/movement/GameplayInput.h"
#include "hero/movement/HeroMovementController.h"
#include "platform/engine/Cloneable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/hero/bots/BotSessionSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using MovementStates = ObjectStates::MovementStates;

// Steering by a script in place of the bot's rules: the script edits a held input each tick (a press is
// given the tick it is made in), and the runner takes it as the bot's input.
class ScriptedSteering final : public Platform::Cloneable<ScriptedSteering, Platform::Behaviour>,
                               public IBotController
{
public:
    std::function<void(GameplayInput&, std::int32_t)> script;
    Platform::Net::NetworkRunner* peer = nullptr;

    bool OnInput(GameplayInput& input) override
    {
        if (script)
        {
            script(_held, peer->Tick().Raw);
        }
        input = _held;
        return true;
    }

private:
    GameplayInput _held;
};

// What a runner did while the script steered it.
struct Flight
{
    float floorY = 0.0f;   // the feet's height standing on the floor before the first jump
    float peak = -1e9f;    // the highest the feet rose
    int peakTick = 0;      // ticks from the first press to the peak
    int landingTick = -1;  // ticks from the first press to the landing, -1 without one
    float takeOffX = 0.0f; // the position at the first press
    float takeOffY = 0.0f;
    float landingX = 0.0f;  // where the runner touched the ground again
    float fastestUp = 0.0f; // the fastest upward and sideways speeds after the first press
    float fastestSide = 0.0f;
};

class ShippedJump : public BotSession
{
protected:
    void SetUp() override
    {
        BotSession::SetUp();
        AddFloor(400.0f);
        Bot& bot = SpawnBot(1, "runner");
        runner = &SpawnRunnerOf(bot, {-150.0f, 0.0f, 0.0f}, 3);
        // The scripted steering takes the bot's place.
        Platform::Object::Destroy(runner->GetComponent<BotController>());
        Step();
        steering = &runner->gameObject().AddComponent<ScriptedSteering>();
        steering->peer = peer;
        movement = runner->NetworkCC();
        ASSERT_NE(movement, nullptr);
    }

    // A wall of level geometry that runners climb and jump off, its face towards the runner at x.
    void Wall(float x)
    {
        Platform::GameObject& wall = Platform::GameObject::Create("Wall");
        wall.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        wall.SetTag("WallArea");
        wall.Transform().SetPosition({x + 0.5f, 20.0f, 0.0f});
        wall.AddComponent<Platform::BoxCollider>().SetSize({1.0f, 40.0f, 10.0f});
    }

    float Y() const { return runner->transform().Position().y; }
    float X() const { return runner->transform().Position().x; }
    bool Grounded() const { return movement->IsGrounded.Get(); }
    MovementStates State() const { return runner->MovementState(); }

    // Steps with the script until it asks for a jump (pressJump true at the tick it returns), then follows
    // the runner until it stands on the ground again or the ticks run out.
    Flight Fly(const std::function<bool(GameplayInput&, int)>& untilTakeOff,
               const std::function<void(GameplayInput&, int)>& inFlight, int maxTicks = 60 * 20)
    {
        Flight flight;
        int pressTick = -1;
        bool left = false;
        steering->script = [&](GameplayInput& input, std::int32_t tick)
        {
            if (pressTick < 0)
            {
                if (untilTakeOff(input, tick))
                {
                    input.Press(GameplayAction::Jump, tick);
                    pressTick = tick;
                    flight.takeOffX = X();
                    flight.takeOffY = Y();
                }
                return;
            }
            inFlight(input, tick - pressTick);
        };
        EXPECT_GE(StepUntil([&] { return Grounded(); }), 0) << "the runner stands on the floor";
        flight.floorY = Y();
        for (int i = 0; i < maxTicks && flight.landingTick < 0; ++i)
        {
            Step();
            if (pressTick < 0)
            {
                continue;
            }
            const int since = peer->Tick().Raw - pressTick;
            const Platform::Vector3 v = movement->Velocity.Get();
            flight.fastestUp = std::max(flight.fastestUp, v.y);
            flight.fastestSide = std::max(flight.fastestSide, std::fabs(v.x));
            if (Y() > flight.peak)
            {
                flight.peak = Y();
                flight.peakTick = since;
            }
            left = left || !Grounded();
            if (left && Grounded())
            {
                flight.landingTick = since;
                flight.landingX = X();
            }
        }
        steering->script = nullptr;
        return flight;
    }

    static float Seconds(int ticks) { return static_cast<float>(ticks) / 60.0f; }

    VTHeroController* runner = nullptr;
    ScriptedSteering* steering = nullptr;
    HeroMovementController* movement = nullptr;
};

TEST_F(ShippedJump, TheRunnerPlaysTheContentSetsConstantsAtSixtyTicksASecond)
{
    ASSERT_EQ(peer->TickRate(), 60);
    const Data::SystemConstData& sys = *Data::DataManager::Instance().SystemConsts();
    const Data::EnvConstData& env = *Data::DataManager::Instance().EnvConsts();
    // The agent's UpdateData has put the shipped constants in place of the component's own defaults.
    EXPECT_FLOAT_EQ(movement->JumpVerticalAccel, sys.JumpVerticalAccel);
    const HeroMovementController& defaults =
        Platform::GameObject::Create("Defaults").AddComponent<HeroMovementController>();
    EXPECT_NE(movement->JumpVerticalAccel, defaults.JumpVerticalAccel) << "the play value, not the default";
    EXPECT_NE(movement->SingleJumpMaxDuration, defaults.SingleJumpMaxDuration);
    EXPECT_FLOAT_EQ(movement->SingleJumpMaxDuration, sys.SingleJumpMaxDuration);
    EXPECT_FLOAT_EQ(movement->DoubleJumpMaxDuration, sys.DoubleJumpMaxDuration);
    EXPECT_FLOAT_EQ(movement->WallJumpVerticalAccel, sys.WallJumpVerticalAccel);
    EXPECT_FLOAT_EQ(movement->WallJumpHorizontalAccel, sys.WallJumpHorizontalAccel);
    EXPECT_FLOAT_EQ(movement->Gravity, env.Gravity);
    EXPECT_GT(movement->GroundMaxSpeed, 10.0f) << "the runner's stats are in place";
}

TEST_F(ShippedJump, AStandingJumpClearsARunnerAndLandsAfterAboutASecond)
{
    const float run = movement->GroundMaxSpeed;
    const Flight f = Fly([&](GameplayInput&, int) { return Grounded(); }, [](GameplayInput&, int) {});
    const float peak = f.peak - f.floorY;
    std::printf("standing jump: peak %.2f units after %.2f s, landing after %.2f s\n", peak,
                Seconds(f.peakTick), Seconds(f.landingTick));
    ASSERT_GE(f.landingTick, 0) << "the jump lands";
    EXPECT_GT(peak, 2.5f);
    EXPECT_LT(peak, 5.0f);
    EXPECT_GT(Seconds(f.peakTick), 0.4f);
    EXPECT_LT(Seconds(f.peakTick), 0.9f);
    EXPECT_GT(Seconds(f.landingTick), 0.8f);
    EXPECT_LT(Seconds(f.landingTick), 1.6f);
    EXPECT_LT(f.fastestUp, 1.5f * run);
    EXPECT_NEAR(f.landingX, f.takeOffX, 0.05f) << "straight up and down";
}

TEST_F(ShippedJump, ARunningJumpAtFullSpeedCarriesTheRunnerAboutOneSecondsRun)
{
    const float run = movement->GroundMaxSpeed;
    float speed = 0.0f;
    const Flight f = Fly(
        [&](GameplayInput& input, int)
        {
            input.MoveDirection = Platform::Vector2(1, 0);
            speed = std::fabs(movement->Velocity.Get().x);
            return Grounded() && speed >= run - 0.01f;
        },
        [](GameplayInput& input, int) { input.MoveDirection = Platform::Vector2(1, 0); });
    const float reach = f.landingX - f.takeOffX;
    std::printf("running jump at %.2f units/s: reach %.2f units, peak %.2f, landing after %.2f s\n", speed,
                reach, f.peak - f.floorY, Seconds(f.landingTick));
    ASSERT_GE(f.landingTick, 0) << "the jump lands";
    EXPECT_GT(reach, 0.8f * run);
    EXPECT_LT(reach, 1.6f * run);
    EXPECT_LT(f.fastestUp, 1.5f * run);
    EXPECT_LT(f.fastestSide, 1.5f * run);
}

TEST_F(ShippedJump, ADoubleJumpAtTheTopRisesAboveOneJumpButStaysWithinTheLevel)
{
    const float run = movement->GroundMaxSpeed;
    const Flight single = Fly([&](GameplayInput&, int) { return Grounded(); }, [](GameplayInput&, int) {});
    bool again = false;
    const Flight f = Fly([&](GameplayInput&, int) { return Grounded(); },
                         [&](GameplayInput& input, int since)
                         {
                             // The second press at the top of the first jump.
                             if (!again && since > 1 && movement->Velocity.Get().y <= 0.0f)
                             {
                                 input.Press(GameplayAction::Jump, peer->Tick().Raw);
                                 again = true;
                             }
                         });
    const float apex = f.peak - f.floorY;
    const float peak = single.peak - single.floorY;
    std::printf("double jump: apex %.2f units after %.2f s (one jump %.2f), landing after %.2f s\n", apex,
                Seconds(f.peakTick), peak, Seconds(f.landingTick));
    ASSERT_TRUE(again);
    ASSERT_GE(f.landingTick, 0) << "the jump lands";
    EXPECT_GT(apex, peak + 2.0f);
    EXPECT_LT(apex, 10.0f);
    EXPECT_LT(f.fastestUp, 1.5f * run);
}

TEST_F(ShippedJump, AWallJumpThrowsTheRunnerOffTheWallAtRunSpeed)
{
    const float run = movement->GroundMaxSpeed;
    Wall(X() + 8.0f);
    int onWall = 0;
    float wallX = 0.0f;
    float leftWallAt = 0.0f;
    const Flight f = Fly(
        [&](GameplayInput& input, int)
        {
            input.MoveDirection = Platform::Vector2(1, 0);
            onWall = State() == MovementStates::WallSliding ? onWall + 1 : 0;
            wallX = X();
            // A few ticks on the wall, then the jump.
            return onWall == 10;
        },
        [&](GameplayInput& input, int)
        {
            input.MoveDirection = Platform::Vector2(0, 0);
            leftWallAt = std::max(leftWallAt, wallX - X());
        });
    const float rise = f.peak - f.takeOffY;
    std::printf("wall jump: rise %.2f units above the wall take-off, sideways speed %.2f units/s, fastest up "
                "%.2f\n",
                rise, f.fastestSide, f.fastestUp);
    ASSERT_GE(f.landingTick, 0) << "the runner comes down";
    EXPECT_GT(leftWallAt, 1.0f) << "the jump takes the runner off the wall";
    EXPECT_GT(rise, 2.0f);
    EXPECT_LT(rise, 5.0f);
    EXPECT_GT(f.fastestSide, 5.0f);
    EXPECT_LE(f.fastestSide, run);
    EXPECT_LT(f.fastestUp, 1.5f * run);
}

} // namespace
} // namespace Vantrel::Engine::Testing
