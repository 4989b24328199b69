#include "data/tables/DataManager.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "platform/engine/math/Mathf.h"
#include "tests/items/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using MovementStates = ObjectStates::MovementStates;

// What the host's runner and its wire were after one tick.
struct WireTick
{
    WireStates state = WireStates::Ready;
    WireAbilityData data;
    std::int32_t hookStartTick = 0;
    Vector3 hand;
    Vector3 position;
    Vector3 velocity;
    MovementStates movement = MovementStates::Null;
    bool forced = false;
    float maxSpeed = 0.0f;
};

// A host with one runner on the content set's wire constants, its every tick written down.
class WireHostTest : public WireRunners
{
protected:
    VTHeroController& StartRunner(float x, bool facingRight, float y = 0.0f)
    {
        NetworkRunner& host = StartPeer(GameMode::Host);
        _host = &host;
        _owner = host.LocalPlayer();
        SpawnTickLog(host, _owner);
        VTHeroController& runner = SpawnRunner(host, _owner, x, facingRight, {&host});
        if (y != 0.0f)
        {
            runner.transform().SetPosition({x, y, 0.0f});
        }
        _runner = &runner;
        TickLogOf(host)->onTick = [this](NetworkRunner& peer)
        {
            WireAbility& wire = Wire(*_runner);
            HeroMovementController& movement = Movement(*_runner);
            ticks[peer.Tick().Raw] = {wire.State(),
                                      wire.Data(),
                                      wire.HookStartTick(),
                                      wire.HandPosition(),
                                      _runner->transform().Position(),
                                      movement.Velocity.Get(),
                                      _runner->MovementState(),
                                      movement.IsForcedMovement.Get(),
                                      movement.CurMaxSpeed()};
        };
        return runner;
    }

    // Holds the wire from the next tick on; the tick of the press.
    std::int32_t HoldWire()
    {
        const std::int32_t tick = _host->Tick().Raw + 1;
        player.holdFrom = tick;
        player.holdUntil = tick + 100000;
        return tick;
    }
    void ReleaseWire() { player.holdUntil = _host->Tick().Raw + 1; }

    // The ticks, from `from` on, in which the wire was in the state.
    std::vector<std::int32_t> TicksIn(WireStates state, std::int32_t from) const
    {
        std::vector<std::int32_t> found;
        for (const auto& [tick, sample] : ticks)
        {
            if (tick >= from && sample.state == state)
            {
                found.push_back(tick);
            }
        }
        return found;
    }

    // The first unbroken run of ticks, from `from` on, in which the wire was in the state.
    std::vector<std::int32_t> FirstRunIn(WireStates state, std::int32_t from) const
    {
        std::vector<std::int32_t> run;
        for (const std::int32_t tick : TicksIn(state, from))
        {
            if (!run.empty() && tick != run.back() + 1)
            {
                break;
            }
            run.push_back(tick);
        }
        return run;
    }

    float TickLength() const { return _host->DeltaTime(); }

    NetworkRunner* _host = nullptr;
    PlayerRef _owner;
    VTHeroController* _runner = nullptr;
    std::map<std::int32_t, WireTick> ticks;
};

class WireFlightTest : public WireHostTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(WireFlightTest, TheHookFliesAtTheShootAngleOneTicksFlightFasterEveryTickUntilTheWireLength)
{
    const bool facingRight = GetParam();
    AddFloor();
    VTHeroController& runner = StartRunner(0.0f, facingRight);
    const WireAbility& wire = Wire(runner);
    ASSERT_FLOAT_EQ(wire.ShootAngle(), 60.0f);
    ASSERT_FLOAT_EQ(wire.MaxLength(), 12.0f);
    const float f = runner.transform().Forward().x;
    ASSERT_NEAR(std::fabs(f), 1.0f, 1e-3f);

    const std::int32_t shot = HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::ShotWire));
    Step(12);

    ASSERT_TRUE(ticks.count(shot));
    const WireTick& first = ticks[shot];
    EXPECT_EQ(first.state, WireStates::ShotWire);
    EXPECT_EQ(first.hookStartTick, shot);
    EXPECT_EQ(first.movement, MovementStates::ShootingWire);
    EXPECT_NEAR(first.data.HookedPosition.x, first.hand.x, 0.001f) << "the hook starts at the hand";
    EXPECT_NEAR(first.data.HookedPosition.y, first.hand.y, 0.001f);

    // Towards (cos 60, sin 60) facing +x and (-cos 60, sin 60) facing -x, k ticks' flight in the k-th tick.
    const float oneTick = TickLength() * Movement(runner).WireShootingSpeed;
    const Vector3 direction(std::copysign(0.5f, f), std::sqrt(3.0f) * 0.5f, 0.0f);
    // Held on, the button shoots again in the tick the hook comes back: the flight is the run of ticks of
    // this shot.
    std::size_t flight = 0;
    while (ticks.count(shot + static_cast<std::int32_t>(flight)) &&
           ticks[shot + static_cast<std::int32_t>(flight)].hookStartTick == shot)
    {
        ++flight;
    }
    ASSERT_GE(flight, 4u);
    std::int32_t k = 1;
    for (; k < static_cast<std::int32_t>(flight); ++k)
    {
        const Vector3 step = ticks[shot + k].data.HookedPosition - ticks[shot + k - 1].data.HookedPosition;
        EXPECT_NEAR(step.x, direction.x * oneTick * static_cast<float>(k), 0.003f) << "tick " << k;
        EXPECT_NEAR(step.y, direction.y * oneTick * static_cast<float>(k), 0.003f) << "tick " << k;
        EXPECT_NEAR(step.z, 0.0f, 0.05f * static_cast<float>(k));
    }
    // The hook comes back in the first tick that finds it beyond the wire's length from the hand; the held
    // button then shoots anew from the hand.
    const WireTick& last = ticks[shot + k - 1];
    EXPECT_GT((last.data.HookedPosition - last.hand).Magnitude(), 12.0f);
    EXPECT_LE((ticks[shot + k - 2].data.HookedPosition - ticks[shot + k - 2].hand).Magnitude(), 12.0f);
    const WireTick& again = ticks[shot + k];
    EXPECT_EQ(again.hookStartTick, shot + k);
    EXPECT_NEAR((again.data.HookedPosition - again.hand).Magnitude(), 0.0f, 0.002f);
}

INSTANTIATE_TEST_SUITE_P(BothFacings, WireFlightTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FacingRight" : "FacingLeft"; });

TEST_F(WireHostTest, AHookThatStrikesOtherGroundComesBackOneTickLaterAndAReleaseCancelsAFlight)
{
    AddFloor();
    AddBox({4.0f, 6.5f, 0.0f}, {20.0f, 1.0f, 10.0f}); // plain ground overhead, no wire area
    VTHeroController& runner = StartRunner(0.0f, true);
    const std::int32_t shot = HoldWire();
    ASSERT_TRUE(StepUntil([&] { return ticks.count(shot) && !Wire(runner).Hook()->Flying(); }, 120) >= 0);
    ReleaseWire();
    const Vector3 struck = Wire(runner).Data().HookedPosition;
    EXPECT_NEAR(struck.y, 6.0f, 0.01f) << "the hook stops at the surface it struck";
    EXPECT_EQ(Wire(runner).State(), WireStates::ShotWire);
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 30));
    EXPECT_TRUE(TicksIn(WireStates::HookedWire, shot).empty()) << "other ground never latches";
    Step(5);
    EXPECT_EQ(Wire(runner).State(), WireStates::Ready);

    // Letting go of the button while the hook flies brings it back at once.
    ticks.clear();
    const std::int32_t second = HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::ShotWire));
    ReleaseWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 10));
    EXPECT_LE(TicksIn(WireStates::ShotWire, second).size(), 3u);
}

TEST_F(WireHostTest, TheDelayedReadyOfAStruckHookEndsWithItsRunner)
{
    AddFloor();
    AddBox({4.0f, 6.5f, 0.0f}, {20.0f, 1.0f, 10.0f});
    VTHeroController& runner = StartRunner(0.0f, true);
    HoldWire();
    ASSERT_TRUE(
        StepUntil([&]
                  { return Wire(runner).State() == WireStates::ShotWire && !Wire(runner).Hook()->Flying(); },
                  120) >= 0);
    // Struck in this frame's tick: the runner leaves before the hook comes back.
    TickLogOf(*_host)->onTick = nullptr;
    _host->Despawn(*runner.Object());
    Step();
    Platform::Object::Destroy(&runner.gameObject());
    Step(5);
    EXPECT_FALSE(Logged(Platform::LogType::Exception, "")) << "nothing runs on the gone runner";
}

TEST_F(WireHostTest, AFrozenRunnersHookNeitherFliesNorSwingsUntilTheConditionEnds)
{
    AddFloor();
    VTHeroController& runner = StartRunner(0.0f, true);
    HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::ShotWire));
    Step();
    for (const auto condition :
         {ObjectStates::ObjectConditions::Frozen, ObjectStates::ObjectConditions::Paused,
          ObjectStates::ObjectConditions::Stunned})
    {
        runner.SetConditionState(condition);
        const WireAbilityData held = Wire(runner).Data();
        Step(10);
        EXPECT_EQ(Wire(runner).Data().HookedPosition, held.HookedPosition) << static_cast<int>(condition);
        EXPECT_EQ(Wire(runner).State(), WireStates::ShotWire);
    }
    runner.SetConditionState(ObjectStates::ObjectConditions::Normal);
    const Vector3 before = Wire(runner).Data().HookedPosition;
    Step(2);
    EXPECT_NE(Wire(runner).Data().HookedPosition, before) << "the flight goes on";
}

class WireLatchTest : public WireHostTest, public ::testing::WithParamInterface<bool>
{
};

// With no floor under the swing the rope keeps its length; the swing follows the circle around the hook.
TEST_P(WireLatchTest, TheLatchOnAWireAreaSetsTheSwingAndTheSwingSpeedGrowsWithinItsBandAndCap)
{
    const bool facingRight = GetParam();
    VTHeroController& runner = StartRunner(0.0f, facingRight, 30.0f);
    const Vector3 hand = Wire(runner).HandPosition();
    AddWireCeiling(hand.y + 5.0f, -30.0f, 30.0f);
    const std::int32_t shot = HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    Step(25);
    const std::vector<std::int32_t> hooked = FirstRunIn(WireStates::HookedWire, shot);
    ASSERT_GE(hooked.size(), 5u);

    const float f = runner.transform().Forward().x;
    const WireTick& latch = ticks[hooked.front()];
    const WireAbilityData& d = latch.data;
    EXPECT_EQ(d.StartTick, hooked.front());
    EXPECT_NEAR(d.HookedPosition.y, hand.y + 5.0f, 0.3f) << "the hook holds at the ceiling";
    EXPECT_NEAR(d.HookedDistance, (d.Position - d.HookedPosition).Magnitude(), 0.003f);
    const Vector3 out = (d.Position - d.HookedPosition).Normalized();
    const float m = std::acos(out.x) * Platform::Mathf::Rad2Deg;
    EXPECT_NEAR(d.TotalAngle, -m * std::fabs(f), 0.05f) << "the polar angle of a runner below the hook";
    EXPECT_GE(d.Speed, Movement(runner).WireStartMovingSpeed - 0.001f);
    EXPECT_EQ(latch.movement, MovementStates::HookingWire);
    EXPECT_TRUE(latch.forced);

    const Item::WireAbility& wire = Wire(runner);
    int bandTicks = 0;
    for (std::size_t i = 1; i < hooked.size() && ticks[hooked[i]].state == WireStates::HookedWire; ++i)
    {
        const WireAbilityData& before = ticks[hooked[i - 1]].data;
        const WireAbilityData& now = ticks[hooked[i]].data;
        const float swing = std::fabs(before.TotalAngle);
        const bool inBand = wire.AccelerationAngle()[0] <= swing && swing < wire.AccelerationAngle()[1];
        const float accel = inBand ? wire.DecelerationSpeed() : Movement(runner).WireMovingAccel;
        bandTicks += inBand ? 1 : 0;
        const float speed = std::min(before.Speed + accel * TickLength(), ticks[hooked[i]].maxSpeed);
        EXPECT_NEAR(now.Speed, speed, 0.002f) << "tick " << hooked[i] << (inBand ? " in the band" : "");
        EXPECT_LE(now.Speed, ticks[hooked[i]].maxSpeed + 0.001f) << "never above the cap";
        const float angle = std::fmod(
            f * (now.Speed * TickLength() / before.HookedDistance) * 57.29578f + before.TotalAngle, 360.0f);
        EXPECT_NEAR(now.TotalAngle, angle, 0.003f);
        EXPECT_NEAR(now.HookedDistance, before.HookedDistance, 0.0001f) << "no floor, no shortening";
        const float radians = now.TotalAngle * Platform::Mathf::Deg2Rad;
        EXPECT_NEAR(now.Position.x, now.HookedPosition.x + std::cos(radians) * now.HookedDistance, 0.003f);
        EXPECT_NEAR(now.Position.y, now.HookedPosition.y + std::sin(radians) * now.HookedDistance, 0.003f);
        EXPECT_NEAR(ticks[hooked[i]].velocity.x, now.Direction.x * now.Speed, 0.01f);
        // Facing +x the runner turns counter-clockwise around the hook, facing -x clockwise.
        EXPECT_GT((now.TotalAngle - before.TotalAngle) * f, 0.0f);
    }
    // Shot at 60 degrees, a runner facing -x hangs at about -60 around the hook, inside the band [20, 70);
    // one facing +x at about -120, outside it.
    EXPECT_EQ(bandTicks > 0, !facingRight);
}

INSTANTIATE_TEST_SUITE_P(BothFacings, WireLatchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FacingRight" : "FacingLeft"; });

TEST_F(WireHostTest, AFloorUnderTheSwingShortensTheRopeSoTheRunnerDoesNotSinkIntoIt)
{
    AddFloor();
    VTHeroController& runner = StartRunner(0.0f, true);
    const Vector3 hand = Wire(runner).HandPosition();
    AddWireCeiling(hand.y + 5.0f, -30.0f, 30.0f);
    const std::int32_t shot = HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    Step(30);
    const std::vector<std::int32_t> hooked = FirstRunIn(WireStates::HookedWire, shot);
    ASSERT_GE(hooked.size(), 2u);
    bool shortened = false;
    for (std::size_t i = 1; i < hooked.size(); ++i)
    {
        const WireAbilityData& before = ticks[hooked[i - 1]].data;
        const WireAbilityData& now = ticks[hooked[i]].data;
        shortened = shortened || now.HookedDistance < before.HookedDistance - 0.01f;
        EXPECT_LE(now.HookedDistance, before.HookedDistance + 0.0001f);
        EXPECT_GT(now.HookedDistance, 0.0f);
    }
    EXPECT_TRUE(shortened) << "the floor under the runner shortens the rope";
    for (const auto& [tick, sample] : ticks)
    {
        if (tick >= shot)
        {
            EXPECT_GT(sample.position.y, -0.1f) << "tick " << tick << ": the runner sank into the floor";
        }
    }
}

TEST_F(WireHostTest, ARopeThatWouldHaveNoLengthLetsTheWireGoInsteadOfSwingingOnNothing)
{
    VTHeroController& runner = StartRunner(0.0f, true, 30.0f);
    const Vector3 hand = Wire(runner).HandPosition();
    AddWireCeiling(hand.y + 5.0f, -30.0f, 30.0f);
    HoldWire();
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    // Held on, the button would shoot again once the wire is ready; a wire that lets go by itself is what
    // counts here, so the state is put in place right after the release.
    ReleaseWire();
    Step();
    WireState(runner).WireState = WireStates::HookedWire;
    // A rope of no length, as a latch at the hook point or a floor at the hook would leave it.
    WireAbilityNetworkState& state = WireState(runner);
    WireAbilityData data = state.NetworkedAbilityData.Get();
    data.HookedDistance = 0.0004f; // reads back as 0
    state.NetworkedAbilityData = data;
    ASSERT_EQ(state.NetworkedAbilityData.Get().HookedDistance, 0.0f);
    Step(2);
    EXPECT_EQ(Wire(runner).State(), WireStates::Ready);
    const WireAbilityData after = Wire(runner).Data();
    for (const float v :
         {after.Position.x, after.Position.y, after.TotalAngle, after.Speed, after.Direction.x})
    {
        EXPECT_TRUE(std::isfinite(v));
    }
    const Vector3 velocity = Movement(runner).Velocity.Get();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    EXPECT_FALSE(Movement(runner).IsForcedMovement.Get());
    EXPECT_TRUE(boosts.calls.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
