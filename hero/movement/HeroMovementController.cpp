#include "hero/movement/HeroMovementController.h"

#include "hero/VTNetworkObjectController.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <limits>

namespace Vantrel::Engine
{

void HeroMovementController::Awake()
{
    Controller();
    _networkController = GetComponentInChildren<VTNetworkObjectController>(true);
}

void HeroMovementController::Spawned()
{
    NetworkCharacterTransform::Spawned();
    Awake();
    Reset();
}

void HeroMovementController::Move()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Platform::CharacterController* controller = Controller();
    if (runner == nullptr || controller == nullptr || !controller->Enabled())
    {
        return;
    }
    const Platform::Vector3 velocity = Velocity.Get();
    const Platform::Vector3 before = transform().Position();
    const Platform::CollisionFlags flags = controller->Move(velocity * runner->DeltaTime());
    Platform::Vector3 after = transform().Position();
    if (after.z != 0.0f)
    {
        after.z = 0.0f;
        transform().SetPosition(after);
    }
    IsGrounded = controller->IsGrounded();
    _moveDistance += (after - before).Magnitude();
    if (_onCollisionAction)
    {
        CollisionAction action = std::move(_onCollisionAction);
        _onCollisionAction = nullptr;
        action(flags, velocity);
    }
}

bool HeroMovementController::BeginJump()
{
    const bool onWall = _networkController != nullptr &&
                        _networkController->MovementState() == ObjectStates::MovementStates::WallSliding;
    if (IsGrounded.Get() || onWall)
    {
        JumpedCount = 0;
    }
    if (JumpedCount.Get() >= JumpMaxCount)
    {
        return false;
    }
    JumpTimer = Platform::Net::TickTimer::None();
    return true;
}

void HeroMovementController::ForceJump()
{
    IsGrounded = false;
    JumpedCount = JumpedCount.Get() + 1;
    const float vx = Velocity.Get().x;
    const float k = std::fabs(vx) > std::numeric_limits<float>::denorm_min()
                        ? Platform::Mathf::Round(vx)
                        : std::trunc(transform().Forward().x);
    JumpDirection = Platform::Vector3(k, 0.0f, 0.0f);
}

bool HeroMovementController::OnSlope(bool checkJumping)
{
    if (checkJumping && _networkController != nullptr &&
        _networkController->MovementState() == ObjectStates::MovementStates::Jumping)
    {
        return false;
    }
    Platform::CharacterController* controller = Controller();
    if (controller == nullptr)
    {
        return false;
    }
    static const int groundMask = Platform::LayerMask::GetMask({"Ground"});
    const Platform::Vector3 position = transform().Position();
    const Platform::Vector3 down(0.0f, -1.0f, 0.0f);
    const float length = controller->Height() * 0.5f + 0.5f;
    const float r = controller->Radius() * transform().LossyScale().x;
    const Platform::Vector3 raised = position + Platform::Vector3(0.0f, controller->Center().y, 0.0f);
    const bool hit = Platform::Physics::Raycast(position, down, _slopeHit, length, groundMask) ||
                     Platform::Physics::Raycast(raised + Platform::Vector3::Left() * r, down, _slopeHit,
                                                length, groundMask) ||
                     Platform::Physics::Raycast(raised + Platform::Vector3::Right() * r, down, _slopeHit,
                                                length, groundMask);
    if (!hit)
    {
        return false;
    }
    _slopeAngle = _slopeHit.normal.SqrMagnitude() > 0.0f
                      ? Platform::Vector3::Angle(_slopeHit.normal, Platform::Vector3::Up())
                      : 0.0f;
    return _slopeAngle > SlopeAngle;
}

void HeroMovementController::Reset()
{
    if (!HasState())
    {
        return;
    }
    Velocity = Platform::Vector3();
    IsForcedMovement = false;
    JumpedCount = 0;
    JumpTimer = Platform::Net::TickTimer::None();
    InputDirection = Platform::Vector2();
    _maxSpeedType = MaxSpeedType::Ground;
    Gravity = OriginalGravity;
    IsStartInstantBoost = false;
    InstantBoostTimer = Platform::Net::TickTimer::None();
    _buffBoostTimer = Platform::Net::TickTimer::None();
    if (_networkController != nullptr)
    {
        _networkController->SetBool("Ramp", false);
        _networkController->SetBool("TrailEffect", false);
        if (_networkController->HasState())
        {
            _networkController->ItemSlots.Clear();
        }
    }
    _rankGroundMaxAdditionalSpeed = 0.0f;
    _rankAirMaxAdditionalSpeed = 0.0f;
    _rankSlopMaxAdditionalSpeed = 0.0f;
    _feverTimeGroundMaxAdditionalSpeed = 0.0f;
    _feverTimeAirMaxAdditionalSpeed = 0.0f;
    _feverTimeSlopeAdditionalSpeed = 0.0f;
    BoostEffectParam.Clear();
}

void HeroMovementController::OnVelocityChanged()
{
    const Platform::Vector3 velocity = Velocity.Get();
    for (const auto& subscriber : VelocityChangedCallback)
    {
        if (subscriber)
        {
            subscriber(velocity);
        }
    }
}

} // namespace Vantrel::Engine
