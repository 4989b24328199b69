/*
 * Runs the wire's simulation tick by tick: flight, latch, swing and release. ProcessAbility
 * advances a shot hook through HookUpdate, and once the wire is latched it steps the runner along
 * a circle around the hook. HookedWire fills the swing record from the runner's pose and speed;
 * after that UpdateWireDirectionPosition computes each new point from the record, stores it, and
 * lets WireMove turn it into velocity or let go. The steps hand data on through the networked
 * record, so each one must store its result before the next one reads it.
 */
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "match/core/levelobjects/blocks/TouchDropBlockEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel::Engine::Item
{

using Platform::Vector3;
using MovementStates = ObjectStates::MovementStates;

namespace
{

// The unit vector from `from` to `to` in the level plane; zero when they coincide.
Vector3 UnitXY(const Vector3& from, const Vector3& to)
{
    const Vector3 d(to.x - from.x, to.y - from.y, 0.0f);
    return d.Magnitude() > 0.0f ? d.Normalized() : Vector3();
}

int GroundMask()
{
    return Platform::LayerMask::GetMask({"Ground"});
}

} // namespace

void WireAbility::ProcessAbility()
{
    Ability::ProcessAbility();
    WireAbilityNetworkState* state = NetworkState();
    if (state == nullptr || !state->HasState())
    {
        return;
    }
    const WireStates current = state->WireState.Get();
    // Done before the checks below, so that a frozen or unauthorized runner still has its boost
    // flag lowered.
    if (current == WireStates::Ready && state->ActiveWireBoost.Get())
    {
        state->ActiveWireBoost = false;
    }
    const VTNetworkObjectController* agent = Agent();
    if (agent == nullptr || agent->ConditionState() >= ObjectStates::ObjectConditions::Frozen ||
        !AbilityAuthorized() || current == WireStates::Ready)
    {
        return;
    }
    // The flight is the per-tick step of a shot wire.
    if (current == WireStates::ShotWire)
    {
        HookUpdate();
    }
    // The state is read again instead of using `current`: a hook that latched in HookUpdate takes
    // its first swing step in this same tick.
    if (state->WireState.Get() == WireStates::HookedWire)
    {
        UpdateWireDirectionPosition();
    }
}

void WireAbility::HookUpdate()
{
    WireAbilityNetworkState& state = *NetworkState();
    HeroMovementController* movement = Movement();
    WireHook* hook = _wireHook.Get();
    WireAbilityData data = state.NetworkedAbilityData.Get();
    const Vector3 hand = HandPosition();
    // Tests the position reached by earlier ticks, so the hook can pass the wire's length by up to
    // one step before it is sent back.
    if ((data.HookedPosition - hand).Magnitude() > _wireMaxLength)
    {
        ChangeState(WireStates::Ready);
        return;
    }
    // A hook that has struck no longer flies: it holds its place while the delayed return runs, or
    // until the state authority's latch arrives.
    if (hook == nullptr || movement == nullptr || !hook->Flying())
    {
        return;
    }
    // The time since the shot, not one tick, scales the step, so the hook speeds up. With a tick
    // of 0.02 and a speed of 30, the steps after 1, 2 and 3 ticks are 0.6, 1.2 and 1.8 units. On
    // the shot's own tick the difference is 0, and one tick length is used instead.
    float t = TickLength() * static_cast<float>(CurrentTick() - state.HookStartTick.Get());
    if (t <= std::numeric_limits<float>::denorm_min())
    {
        t = TickLength();
    }
    const float f = Facing();
    const Vector3 dir = Platform::Quaternion::Euler(0.0f, 0.0f, _wireShootAngle * f) * transform().Forward();
    const float length = (dir * t * movement->WireShootingSpeed).Magnitude();
    // The ray is as long as this tick's step, so a fast hook cannot jump over thin ground.
    if (Platform::Physics::Raycast(data.HookedPosition, dir, _groundHit, length, GroundMask()))
    {
        hook->EnableCollider(false);
        data.HookedPosition = data.HookedPosition + dir * _groundHit.distance;
        // Stored before any state change, because HookedWire takes the hook point from the record.
        state.NetworkedAbilityData = data;
        if (Platform::GameObject* model = _wireHookModel.Get())
        {
            model->transform().SetPosition(state.NetworkedAbilityData.Get().HookedPosition);
        }
        Platform::Collider* collider = _groundHit.collider.Get();
        Platform::GameObject* struck = collider != nullptr ? &collider->gameObject() : nullptr;
        if (struck == nullptr || !struck->CompareTag("WireArea"))
        {
            // While a return is already pending, a tick run again must not start a second one.
            if (!_delayReadyRunning)
            {
                _delayReadyRunning = true;
                _delayReady.Cancel();
                _delayReady = Platform::CancellationTokenSource();
                DelayReady(_delayReady.Token()).Forget();
            }
            if (IsForwardTick())
            {
                ShowPooledEffect("VP_vfx_wirehit_simple_01", state.NetworkedAbilityData.Get().HookedPosition);
            }
            return;
        }
        // Only the state authority decides a latch; other peers leave the hook at the struck point
        // and wait for the networked state.
        if (HasStateAuthority())
        {
            ChangeState(WireStates::HookedWire);
            TryStartDrop(struck);
        }
        return;
    }
    data.HookedPosition = data.HookedPosition + dir * (t * movement->WireShootingSpeed);
    state.NetworkedAbilityData = data;
    if (Platform::GameObject* model = _wireHookModel.Get())
    {
        model->transform().SetPosition(state.NetworkedAbilityData.Get().HookedPosition);
    }
}

void WireAbility::TryStartDrop(Platform::GameObject* struck) const
{
    if (struck == nullptr)
    {
        return;
    }
    // The block starts its countdown on every peer through its manager, as a touch would start it.
    auto* block = struck->GetComponentInParent<TouchDropBlock>(true);
    if (block != nullptr && (block->State() == TouchDropBlock::DropBlockState::Idle ||
                             block->State() == TouchDropBlock::DropBlockState::Wait))
    {
        LevelObjects::TouchDropBlockEvent::Trigger(LevelObjects::TouchDropBlockEvent::E::StartDrop,
                                                   block->Index());
    }
}

void WireAbility::HookedWire()
{
    WireAbilityNetworkState& state = *NetworkState();
    HeroMovementController* movement = Movement();
    VTNetworkObjectController* agent = Agent();
    if (movement == nullptr || agent == nullptr)
    {
        return;
    }
    WireAbilityData data = state.NetworkedAbilityData.Get();
    const Vector3 hook = data.HookedPosition;
    const Vector3 at = transform().Position();
    data.Position = Vector3(at.x, at.y, 0.0f);
    data.StartTick = CurrentTick();
    data.HookedDistance = (data.Position - hook).Magnitude();
    const float f = Facing();
    const float m = Vector3::Angle(Vector3(1.0f, 0.0f, 0.0f), UnitXY(hook, data.Position));
    // Both facings end at -m, the angle of a runner hanging below the hook: facing right, m is
    // negated below; facing left, f has already done it. A runner 3 left of and 4 below the hook
    // has m = 126.87, so TotalAngle is -126.87, whose cosine -0.6 and sine -0.8 times the rope
    // length 5 lead back to the same spot.
    data.TotalAngle = m * f;
    if (f > 0.0f)
    {
        data.TotalAngle = -data.TotalAngle;
    }
    data.Speed = std::max(movement->Velocity.Get().Magnitude(), movement->WireStartMovingSpeed);
    state.NetworkedAbilityData = data;
    // Tests the stored value, since storing rounds to 0.001: a length of 0.0004 becomes 0, and the
    // swing step divides by it.
    if (state.NetworkedAbilityData.Get().HookedDistance <= 0.0f)
    {
        // A latch at the hook point leaves no rope to swing on.
        ChangeState(WireStates::UnHookedWire);
        return;
    }
    if (IRunnerMotion* motion = Motion())
    {
        motion->BeginForcedMotion();
    }
    agent->SetMovementState(MovementStates::HookingWire);
}

void WireAbility::UpdateWireDirectionPosition()
{
    WireAbilityNetworkState& state = *NetworkState();
    HeroMovementController* movement = Movement();
    if (movement == nullptr)
    {
        return;
    }
    WireAbilityData data = state.NetworkedAbilityData.Get();
    if (data.HookedDistance <= 0.0f)
    {
        ChangeState(WireStates::UnHookedWire);
        return;
    }
    const float dt = TickLength();
    float accel = movement->WireMovingAccel;
    const float swing = std::fabs(data.TotalAngle);
    // Inside this range, lower bound included and upper excluded, the configured deceleration
    // value replaces the normal acceleration.
    if (_wireAccelerationAngle[0] <= swing && swing < _wireAccelerationAngle[1])
    {
        accel = _wireDecelerationSpeed;
    }
    const float speed = std::min(accel * dt + data.Speed, movement->CurMaxSpeed());
    const float f = Facing();
    // Arc length over rope length gives radians, and 57.29578 turns them into degrees. At speed
    // 12, a tick of 0.02 and a rope of 6, the step is 0.04 rad or 2.29 degrees: facing right goes
    // from -120 to -117.71, facing left from -60 to -62.29, both towards straight below.
    const float a = std::fmod(f * (speed * dt / data.HookedDistance) * 57.29578f + data.TotalAngle, 360.0f);
    const Vector3 hook = data.HookedPosition;
    const float radians = a * Platform::Mathf::Deg2Rad;
    const Vector3 p(hook.x + std::cos(radians) * data.HookedDistance,
                    hook.y + std::sin(radians) * data.HookedDistance, 0.0f);
    const Vector3 step(p.x - data.Position.x, p.y - data.Position.y, 0.0f);
    data.Speed = speed;
    data.TotalAngle = a;
    data.Direction = step.Magnitude() > 0.0f ? step / step.Magnitude() : Vector3();
    data.Position = p;
    // A floor under the swing shortens the rope so that the runner ends one unit short of it.
    const Vector3 u = UnitXY(hook, p);
    // The ray starts one unit inside the rope's end and reaches one unit beyond it. For a rope of
    // 6 and a hit at 1.5, the floor lies 6.5 from the hook, and the new length is 6 + 0.5 - 1 =
    // 5.5. Only ground within about 26 degrees of level counts. The point p keeps the old length;
    // the next tick swings on the new one.
    if (Platform::Physics::Raycast(p - u, u, _groundHit, 2.0f, GroundMask()) && _groundHit.normal.y > 0.9f)
    {
        data.HookedDistance = data.HookedDistance - (1.0f - _groundHit.distance) - 1.0f;
    }
    state.NetworkedAbilityData = data;
    if (state.NetworkedAbilityData.Get().HookedDistance <= 0.0f)
    {
        // The floor reaches the hook point: the wire lets go rather than swing on no rope.
        ChangeState(WireStates::UnHookedWire);
        return;
    }
    WireMove();
}

void WireAbility::WireMove()
{
    WireAbilityNetworkState& state = *NetworkState();
    IRunnerMotion* motion = Motion();
    VTNetworkObjectController* agent = Agent();
    const WireAbilityData data = state.NetworkedAbilityData.Get();
    const Vector3 w = UnitXY(data.HookedPosition, HandPosition());
    const Vector3 r = Facing() > 0.0f ? Vector3(-1.0f, 0.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    const float l = Vector3::Angle(r, w);
    // The angle runs from 0 with the hand level behind the hook, through 90 straight below,
    // towards 180 ahead. With a maximum of 150, a hand at 120 swings on and one at 150 lets go.
    if (motion != nullptr && agent != nullptr && _wireMaximumAngle > std::fabs(l) &&
        agent->MovementState() != MovementStates::WallSliding)
    {
        if (Platform::GameObject* effect = _hookEffect.Get())
        {
            effect->transform().SetPosition(data.HookedPosition);
        }
        if (Platform::GameObject* model = _wireHookModel.Get())
        {
            model->transform().SetPosition(data.HookedPosition);
        }
        motion->SetVelocity(data.Direction * data.Speed);
        RotateCharacter();
        return;
    }
    // Past the swing's limit, or on a wall: the wire lets go by itself, without a boost.
    ChangeState(WireStates::UnHookedWire);
}

void WireAbility::RotateCharacter()
{
    VTNetworkObjectController* agent = Agent();
    HeroMovementController* movement = Movement();
    if (agent == nullptr || movement == nullptr || !IsForwardTick())
    {
        return;
    }
    const Vector3 g = UnitXY(HandPosition(), Data().HookedPosition);
    float e = Vector3::Angle(g, Vector3(0.0f, 1.0f, 0.0f));
    const float f = movement->transform().Forward().x;
    // A hook leaning the way the runner faces takes the upper half of the range. Facing right, a
    // hook 30 degrees ahead of straight up gives 330 / 360 = 0.92, and one 30 degrees behind gives
    // 0.08.
    if ((g.x < 0.0f && f <= 0.0f) || (g.x >= 0.0f && f > 0.0f))
    {
        e = 360.0f - e;
    }
    if (Platform::Animator* animator = agent->Animator())
    {
        animator->SetFloat("WireActionNormalAngle", std::fabs(e / 360.0f));
    }
}

bool WireAbility::ValidWireBoost() const
{
    const WireAbilityData data = Data();
    const Vector3 v = UnitXY(data.HookedPosition, HandPosition());
    const float f = Facing();
    float e = Vector3::Angle(v, Vector3(-f, 0.0f, 0.0f));
    // With the sign flips below, this gives an angle of 0 behind the hook, 90 straight below and
    // 180 ahead, for either facing; points above the hook fall between 180 and 360. Facing right
    // with the hand at (-0.6, -0.8) from the hook, 53.13 becomes -53.13 here and 53.13 again at
    // the next flip, so a window of 45 to 60 accepts it.
    if (v.x * 0.0f - v.y * (-f) < 0.0f)
    {
        e = -e;
    }
    if (f > 0.0f)
    {
        e = -e;
    }
    if (e < 0.0f)
    {
        e += 360.0f;
    }
    const std::array<float, 4>& w = _wireBoostAngle;
    // The bounds themselves are outside the windows, so a window whose two bounds are equal
    // accepts nothing.
    return (w[0] < e && e < w[1]) || (e > w[2] && e < w[3]);
}

void WireAbility::WireBoost()
{
    VTNetworkObjectController* agent = Agent();
    HeroMovementController* movement = Movement();
    IBoostStarter* boosts = IBoostStarter::Instance();
    if (agent == nullptr || movement == nullptr || boosts == nullptr)
    {
        return;
    }
    const Vector3 velocity = movement->Velocity.Get();
    // The boost keeps the configured size on each axis and takes only its signs from the velocity,
    // with zero counted as positive: a boost speed of (8, 5) at velocity (-3, -1) becomes (-8,
    // -5).
    const float sx = velocity.x >= 0.0f ? 1.0f : -1.0f;
    const float sy = velocity.y >= 0.0f ? 1.0f : -1.0f;
    boosts->StartBoost(*agent, BoostKindType::WireBoost,
                       Vector3(_wireBoostSpeed.x * sx, _wireBoostSpeed.y * sy, 0.0f), 0.0f);
}

} // namespace Vantrel::Engine::Item
