// The agent's animator writes, its reactions to movement and condition states, its movement commands and
// its collision reactions while moving.
#include "hero/VTNetworkObjectController.h"

#include "framework/sound/SoundManager.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/items/IBoostTrigger.h"
#include "match/core/items/IWireAbility.h"
#include "platform/anim/Animator.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/LayerMask.h"

#include <cmath>

namespace Vantrel::Engine
{

namespace
{

// Played for a first jump and for a wall jump alike; once two or more jumps are counted, the
// double-jump sound replaces it.
constexpr int kJumpSound = 1;
constexpr int kDoubleJumpSound = 3;

} // namespace

void VTNetworkObjectController::RegisterAnimationHash()
{
    _animatorParameters.Register();
}

int VTNetworkObjectController::GetAnimationHash(std::string_view name) const
{
    return _animatorParameters.Hash(name);
}

// The name is hashed on every call and handed to the overload that takes a hash, so both forms end
// in the same write.
void VTNetworkObjectController::SetTrigger(std::string_view name)
{
    SetTrigger(GetAnimationHash(name));
}

void VTNetworkObjectController::SetTrigger(int hash)
{
    _animatorParameters.SetTrigger(hash);
}

void VTNetworkObjectController::SetBool(std::string_view name, bool value)
{
    SetBool(GetAnimationHash(name), value);
}

void VTNetworkObjectController::SetBool(int hash, bool value)
{
    _animatorParameters.SetBool(hash, value);
}

void VTNetworkObjectController::PlaySoundAtAgent(int soundId)
{
    // Sounds belong to forward ticks: a tick run again has been heard already.
    if (Runner() == nullptr || !Runner()->IsForward())
    {
        return;
    }
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        sound->Play(soundId, &transform(), true, Core::SoundManager::SameClipPlayType::Skip);
    }
}

// Runs after the change: the new state is read from MovementState(), while the old one matters
// only to Falling. One-shot triggers go first, then the lasting flags are rewritten in full. At
// most one of Parry, Idle, Running, WallDown and HookedWire ends up true, because each compares
// the same state with a different value.
void VTNetworkObjectController::OnMovementStateChanged(const MovementStates& previous)
{
    if (Item::IBoostTrigger* boost = Item::IBoostTrigger::Instance())
    {
        boost->OnMovementStateChanged(*this);
    }
    const MovementStates state = MovementState();
    switch (state)
    {
    case MovementStates::Idle:
        SetTrigger("Idle");
        break;
    case MovementStates::Falling:
        // Only a fall off a wall fires the trigger; a fall from another state shows in the flags
        // below alone.
        if (previous == MovementStates::WallSliding)
        {
            SetTrigger("Falling");
        }
        break;
    case MovementStates::Jumping:
        // UseJump calls BeginJump before it sets the state, so the count is read after the jump
        // has begun. A count of 1 plays the plain jump, 2 or more the double jump.
        if (_cc != nullptr && _cc->JumpedCount.Get() >= 2)
        {
            SetTrigger("DoubleJump");
            PlaySoundAtAgent(kDoubleJumpSound);
        }
        else
        {
            PlaySoundAtAgent(kJumpSound);
            SetTrigger("Jump");
        }
        break;
    case MovementStates::WallJumping:
        SetTrigger("Jump");
        PlaySoundAtAgent(kJumpSound);
        break;
    case MovementStates::Skill:
        if (Platform::Animator* animator = Animator())
        {
            // Starting at time 0 restarts the clip even if it is already playing, and the
            // zero-length update applies the new pose at once without advancing it.
            animator->Play("Skill1", 0, 0.0f);
            animator->Update(0.0f);
        }
        break;
    case MovementStates::ShootingWire:
        if (Platform::Animator* animator = Animator();
            animator != nullptr && Runner() != nullptr && Runner()->IsForward())
        {
            // A trigger stays set until a transition consumes it, so a waiting Turn could
            // otherwise still fire after the wire animation has been asked for.
            animator->ResetTrigger(GetAnimationHash("Turn"));
        }
        SetTrigger("ShootWire");
        break;
    case MovementStates::Groggy:
        SetTrigger("Groggy");
        break;
    default:
        break;
    }
    // Written for states without a case above as well. Alive follows the condition state, not the
    // movement state.
    SetBool("Alive", ConditionState() != ObjectConditions::Dead);
    SetBool("Grounded", IsGrounded());
    SetBool("Parry", state == MovementStates::Parrying);
    SetBool("Idle", state == MovementStates::Idle);
    SetBool("Running", state == MovementStates::Running);
    SetBool("WallDown", state == MovementStates::WallSliding);
    SetBool("HookedWire", state == MovementStates::HookingWire);
}

// Only Damaged has a reaction: it plays the animation and starts a detached wait that puts the
// condition back to Normal.
void VTNetworkObjectController::OnConditionStateChanged()
{
    if (ConditionState() != ObjectConditions::Damaged)
    {
        return;
    }
    SetTrigger("Damage");
    Platform::Task<void> delayed = DelayChangeCondition(ObjectConditions::Normal);
    delayed.Forget();
}

// Waits for the length of one tick, then sets the condition. The agent can disappear during the
// wait, so the network object is held through a Ref and checked before anything of this agent is
// used again.
Platform::Task<void> VTNetworkObjectController::DelayChangeCondition(ObjectConditions value)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        co_return;
    }
    Platform::Ref<Platform::Net::NetworkObject> object(Object());
    const float tick = runner->DeltaTime();
    Platform::Task<void> wait = Platform::Delay(tick);
    co_await wait;
    Platform::Net::NetworkObject* live = object.Get();
    // The order matters: HasState() is a call on this agent, so it is reached only once the
    // network object has proved alive and valid.
    if (live == nullptr || !live->IsValid() || !HasState())
    {
        co_return;
    }
    SetConditionState(value);
}

IRunnerMotion* VTNetworkObjectController::Motion() const
{
    return _cc;
}

// Glide ends on any jump request, even one that is refused further down. On a wire the request
// means letting go and no jump follows. Otherwise BeginJump decides, and the movement state
// changes only after it agrees.
void VTNetworkObjectController::UseJump()
{
    RemoveStatusEffect(Data::BuffType::Glide);
    const MovementStates state = MovementState();
    if (state == MovementStates::ShootingWire || state == MovementStates::HookingWire)
    {
        CancelWire(true);
        return;
    }
    if (_cc == nullptr)
    {
        return;
    }
    // Shackle still allows the first jump: a count of 0 passes, a count of 1 is refused.
    if (_cc->JumpedCount.Get() >= 1 && HasNetworkBuff(Data::BuffType::Shackle))
    {
        return;
    }
    if (!_cc->BeginJump())
    {
        return;
    }
    // Uses the state read before BeginJump ran. The run direction is turned away from the wall: a
    // WallDirection of (1, 0, 0) gives an AutoRunDirection of (-1, 0).
    if (state == MovementStates::WallSliding)
    {
        SetMovementState(MovementStates::WallJumping);
        const Platform::Vector3 wall = _cc->WallDirection.Get();
        _cc->AutoRunDirection = Platform::Vector2(-wall.x, -wall.y);
    }
    else if (!_cc->IsStartInstantBoost.Get())
    {
        // During an instant boost the jump has begun but the movement state stays as it was.
        SetMovementState(MovementStates::Jumping);
    }
}

// Unlike UseJump, it checks neither wire, Shackle nor Glide, and it sets the state even when there
// is no movement controller.
void VTNetworkObjectController::ForceJump()
{
    SetMovementState(MovementStates::Jumping);
    if (_cc != nullptr)
    {
        _cc->ForceJump();
    }
}

void VTNetworkObjectController::ShootWire()
{
    if (MovementState() == MovementStates::WallSliding || _wireAbility == nullptr)
    {
        return;
    }
    Platform::Net::NetworkRunner* runner = Runner();
    // The peer that owns the input skips ticks that are run again, so one press does not shoot a
    // second time. Peers without input authority pass this test.
    if (HasInputAuthority() && runner != nullptr && !runner->IsForward())
    {
        return;
    }
    _wireAbility->ShootWire();
}

void VTNetworkObjectController::CancelWire(bool releaseWire)
{
    if (_wireAbility != nullptr)
    {
        _wireAbility->Cancel(releaseWire);
    }
}

// Only the state authority reacts, and only to objects on the Ground layer that are not tagged
// WallArea. A hooked runner and an airborne one follow separate rules.
void VTNetworkObjectController::OnControllerColliderHit(const Platform::ControllerColliderHit& hit)
{
    if (!HasStateAuthority() || _cc == nullptr)
    {
        return;
    }
    Platform::GameObject* touched = hit.gameObject();
    // Looked up on the first hit and then shared by all agents.
    static const int groundLayer = Platform::LayerMask::NameToLayer("Ground");
    if (touched == nullptr || touched->Layer() != groundLayer || touched->CompareTag("WallArea"))
    {
        return;
    }
    const Platform::Vector3 normal = hit.normal;
    HeroMovementController* cc = _cc;
    if (_wireAbility != nullptr && _wireAbility->State() == Item::IWireAbility::WireState::HookedWire)
    {
        const bool onSlope = cc->OnSlope(true);
        // With unit vectors, -1 means running straight into the surface. Forward (1, 0, 0) against
        // normal (-1, 0, 0) gives -1 and ends the wire; normal (-0.8, 0.6, 0) gives -0.8 and keeps
        // it unless the runner is on a slope.
        const float facing = Platform::Vector3::Dot(transform().Forward(), normal);
        if (facing < -0.9f || onSlope)
        {
            if (onSlope)
            {
                // On a slope the horizontal speed survives, taken from the speed handed to the
                // action. The action holds a plain pointer to the controller, so it must not
                // outlive it.
                cc->SetOnCollisionAction([cc](Platform::CollisionFlags, const Platform::Vector3& speed)
                                         { cc->Velocity = Platform::Vector3(speed.x, 0.0f, 0.0f); });
            }
            else
            {
                cc->Velocity = Platform::Vector3();
            }
            CancelWire(false);
            return;
        }
        // A normal pointing steeply down is a ceiling: -0.9 qualifies, -0.6 does not. The wire is
        // kept, and the action puts the reported speed back unless the move also touched something
        // below.
        if (normal.y >= -1.0f && normal.y < -0.7f && !cc->IsGrounded.Get())
        {
            cc->SetOnCollisionAction(
                [cc](Platform::CollisionFlags flags, const Platform::Vector3& speed)
                {
                    if (!Platform::HasFlags(flags, Platform::CollisionFlags::Below))
                    {
                        cc->Velocity = speed;
                    }
                });
        }
        // Keeps a hooked runner out of the airborne rule, whose range of normals overlaps the one
        // above.
        return;
    }
    const MovementStates state = MovementState();
    // Matches slanted overhangs only: a normal.y of -0.6 qualifies, while a flat ceiling at -1
    // does not and leaves the velocity to the controller.
    if ((state == MovementStates::Jumping || state == MovementStates::Falling) && normal.y > -0.8f &&
        normal.y < -0.5f && !cc->IsGrounded.Get())
    {
        cc->SetOnCollisionAction(
            [cc](Platform::CollisionFlags flags, const Platform::Vector3& speed)
            {
                if (!Platform::HasFlags(flags, Platform::CollisionFlags::Below))
                {
                    cc->Velocity = speed;
                }
            });
    }
}

} // namespace Vantrel::Engine
