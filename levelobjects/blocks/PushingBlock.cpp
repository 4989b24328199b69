/*
 * Runs one pushable block as a small state machine, stepped once per tick. On the server, Idle
 * looks for missing ground and then for pushers, and Pushing confirms the push; both raise an
 * event instead of moving the block. The manager answers with MoveLeft, MoveRight or Fall, which
 * set a target cell and a timer. Later ticks draw the block towards that cell until EndMove makes
 * it the new resting place. _prevGrid and _prevPosition hold the last resting place and
 * _currentGrid the target, so the two cells are equal at rest.
 */
#include "levelobjects/blocks/PushingBlock.h"

#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "levelobjects/blocks/PushingBlockEvent.h"
#include "match/core/hero/NetState.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vantrel::Engine
{

namespace
{

int Hash(const char* name)
{
    return Platform::Animator::StringToHash(name);
}

const int AnimTriggerMoveLeft = Hash("MoveLeft");
const int AnimTriggerMoveRight = Hash("MoveRight");
const int AnimTriggerFall = Hash("Fall");
const int AnimTriggerEndMoving = Hash("EndMoving");

int GroundMask()
{
    return Platform::LayerMask::GetMask({"Ground"});
}

} // namespace

// The straight line from 0 to 1 gives a fall constant speed: the share of the way left equals the
// share of time left.
PushingBlock::PushingBlock() : _fallingCurve(Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

// Copies only the prefab's settings. Cells, positions, timers, mode and pushers start from their
// defaults in the copy, and SetUserData has to set it up.
PushingBlock::PushingBlock(const PushingBlock& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserPushingBlockSave>(),
      Platform::ITriggerHandler(), _grid(other._grid), _animator(other._animator),
      _fallingCurve(other._fallingCurve), _pushingSoundId(other._pushingSoundId)
{
}

void PushingBlock::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    _animator = map.Map(_animator);
}

void PushingBlock::SetUserData(const UserLevelEditor::UserPushingBlockSave& save)
{
    // A record without a cell gets the default cell, which then also serves as the block's key.
    _startGrid = save.Grid ? Platform::Vector2Int(*save.Grid) : Platform::Vector2Int();
    // Taken before Initialize, which moves the block to this position, so the object must already
    // stand at its place in the world.
    _startPosition = transform().Position();
    Initialize();
}

void PushingBlock::Initialize()
{
    _isEnabled = false;
    _prevGrid = _startGrid;
    _currentGrid = _startGrid;
    _prevPosition = _startPosition;
    transform().SetPosition(_startPosition);
    _animMode = AnimationMode::Idle;
    // _animMovingTimer is not reset: it is read only in Moving mode, and each move sets it anew.
    _animFallingTimer = Platform::Net::TickTimer::None();
    _animPushingTimer = Platform::Net::TickTimer::None();
    _direction = PushingDirection::None;
    _isFallenOut = false;
    _controllers.clear();
    SetAnimatorTrigger(AnimTriggerEndMoving);
    ResetPlatform();
}

void PushingBlock::EnableCollision()
{
    _isEnabled = true;
}

void PushingBlock::MoveLeft()
{
    if (Runner() == nullptr)
    {
        return;
    }
    // Has to come before the mode check, or a client still playing its last move would drop this
    // one.
    CatchUp();
    if (_animMode == AnimationMode::Moving)
    {
        return;
    }
    _animMode = AnimationMode::Moving;
    // Counts from the resting cell: a block resting at x = 5 gets the target x = 4.
    _currentGrid.x = _prevGrid.x - 1;
    _animMovingTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), MovingTime);
    SetAnimatorTrigger(AnimTriggerMoveLeft);
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(_pushingSoundId, transform().Position(), true,
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void PushingBlock::MoveRight()
{
    if (Runner() == nullptr)
    {
        return;
    }
    CatchUp();
    if (_animMode == AnimationMode::Moving)
    {
        return;
    }
    _animMode = AnimationMode::Moving;
    _currentGrid.x = _prevGrid.x + 1;
    _animMovingTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), MovingTime);
    SetAnimatorTrigger(AnimTriggerMoveRight);
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(_pushingSoundId, transform().Position(), true,
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void PushingBlock::Fall()
{
    if (Runner() == nullptr)
    {
        return;
    }
    CatchUp();
    if (_animMode == AnimationMode::Falling)
    {
        return;
    }
    _animMode = AnimationMode::Falling;
    const Platform::Vector3 position = transform().Position();
    const float height = static_cast<float>(_grid.y);
    // The box is half as wide and high as the block, so it stays clear of things that merely touch
    // the block's sides. For a 1 by 1 block the half extents are 0.25 and the cast reaches 0.5 +
    // 24 = 24.5 units down.
    const Platform::Vector3 halfExtents(static_cast<float>(_grid.x) * 0.25f, height * 0.25f, 0.0f);
    _hitCount = Platform::Physics::BoxCastNonAlloc(
        position, halfExtents, Platform::Vector3(0.0f, -1.0f, 0.0f), std::span<Platform::RaycastHit>(_hits),
        Platform::Quaternion::Identity(), height * 0.5f + static_cast<float>(MaxFallingDistance),
        GroundMask());
    // The limit is also the length of the fall when nothing is hit. The loop takes the smallest
    // candidate, so the order of the hits does not matter.
    int distance = MaxFallingDistance;
    bool grounded = false;
    for (int i = 0; i < _hitCount; ++i)
    {
        const Platform::RaycastHit& hit = _hits[static_cast<std::size_t>(i)];
        const Platform::Transform* hitTransform = hit.transform();
        // A hit at distance 0 overlapped the box from the start: the block itself or what it stands in.
        if (hit.distance == 0.0f || hitTransform == nullptr)
        {
            continue;
        }
        const float y = hitTransform->Position().y;
        // Cells between the block and the hit object, measured from that object's centre. With
        // height 1, the block at y = 10 and a tile at y = 6, this is floor(10 - 0.5 - 0.25 - 6) =
        // floor(3.25) = 3, so the block comes to rest at y = 7, right on top of the tile.
        const int candidate = static_cast<int>(std::floor(position.y - height * 0.5f - (height * 0.25f + y)));
        distance = std::min(distance, candidate);
        grounded = grounded || candidate <= MaxFallingDistance;
    }
    // Without this flag StepIdle would find the cell below free after each landing and start
    // another fall.
    _isFallenOut = !grounded;
    _currentGrid.y = _prevGrid.y - distance;
    // Three cells take 3 * 0.125 = 0.375 seconds.
    _animFallingTimer =
        Platform::Net::TickTimer::CreateFromSeconds(*Runner(), static_cast<float>(distance) * FallingTime);
    SetAnimatorTrigger(AnimTriggerFall);
    _hits.fill(Platform::RaycastHit{});
    _hitCount = 0;
}

void PushingBlock::CatchUp()
{
    // The server starts a move or a fall only once the last one has ended. A client that hears it while
    // its own copy still plays the last one heard that one late (a lost message sent again): it ends it
    // where the server did, so the fall is measured from the same cell and no move is dropped.
    if (!IsServer() && (_animMode == AnimationMode::Moving || _animMode == AnimationMode::Falling))
    {
        EndMove();
    }
}

// Each pusher is one vote: a runner right of the centre pressing left counts -1, one left of it
// pressing right counts +1. Two from the left against one from the right give +1, so Right.
// Runners who press away from the block count nothing.
PushingBlock::PushingDirection PushingBlock::CheckPushingDirection() const
{
    const float x = transform().Position().x;
    int sum = 0;
    for (const auto& ref : _controllers)
    {
        VTNetworkObjectController* controller = ref.Get();
        // A listed runner can despawn without a trigger exit, so each reference is checked before
        // use.
        if (controller == nullptr || controller->Object() == nullptr || !controller->Object()->IsSpawned())
        {
            continue;
        }
        const HeroMovementController* movement = controller->NetworkCC();
        const float input = movement != nullptr ? movement->InputDirection.Get().x : 0.0f;
        const float runnerX = controller->transform().Position().x;
        if (runnerX > x && input < 0.0f)
        {
            --sum;
        }
        else if (runnerX < x && input > 0.0f)
        {
            ++sum;
        }
    }
    if (sum > 0)
    {
        return PushingDirection::Right;
    }
    return sum < 0 ? PushingDirection::Left : PushingDirection::None;
}

// Shifts the start position by whole cells, so any offset of the block within its cell is kept. If
// start cell x = 5 lies at world x = 5.5, cell x = 7 lies at 7.5.
Platform::Vector3 PushingBlock::PositionOf(Platform::Vector2Int cell) const
{
    return Platform::Vector3(_startPosition.x + static_cast<float>(cell.x - _startGrid.x),
                             _startPosition.y + static_cast<float>(cell.y - _startGrid.y), _startPosition.z);
}

bool PushingBlock::IsFree(const Platform::Vector3& center)
{
    const int found = Platform::Physics::OverlapBoxNonAlloc(
        center,
        Platform::Vector3(0.5f, 0.5f, 0.5f) - Platform::Vector3(CellQuerySkin, CellQuerySkin, CellQuerySkin),
        std::span<Platform::Collider*>(_overlaps), Platform::Quaternion::Identity(), GroundMask());
    // Zero does not count as free, since the block's own collider must be among the results. Two
    // or more mean that something else fills the cell.
    return found == 1;
}

void PushingBlock::UpdatePushingBlock()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (!_isEnabled || runner == nullptr)
    {
        return;
    }
    switch (_animMode)
    {
    case AnimationMode::Idle:
        if (runner->IsServer())
        {
            StepIdle();
        }
        break;
    case AnimationMode::Pushing:
        // PushingTime is 0, so the wait is over by the next tick. The push is still looked at
        // twice, once here and once in StepIdle.
        if (runner->IsServer() && _animPushingTimer.ExpiredOrNotRunning(*runner))
        {
            StepPushing();
        }
        break;
    case AnimationMode::Moving:
        if (_animMovingTimer.ExpiredOrNotRunning(*runner))
        {
            EndMove();
        }
        else
        {
            // Share of the way still to go. Doubling works because MovingTime is 0.5: with 0.2
            // seconds left the share is 0.4. The factor has to change along with MovingTime.
            const float remaining = _animMovingTimer.RemainingTime(*runner).value_or(0.0f);
            StepTowardsTarget(std::clamp(remaining * 2.0f, 0.0f, 1.0f));
        }
        break;
    case AnimationMode::Falling:
        if (_animFallingTimer.ExpiredOrNotRunning(*runner))
        {
            EndMove();
        }
        else
        {
            const float remaining = _animFallingTimer.RemainingTime(*runner).value_or(0.0f);
            // The duration is worked out again from the two cells. A fall of 3 cells lasts 0.375
            // seconds, so 0.25 seconds left means two thirds of the way remain. A fall of no cells
            // would divide by zero and uses share 0, the target itself.
            const float duration = static_cast<float>(_prevGrid.y - _currentGrid.y) * FallingTime;
            const float share = duration > 0.0f ? _fallingCurve.Evaluate(remaining / duration) : 0.0f;
            StepTowardsTarget(std::clamp(share, 0.0f, 1.0f));
        }
        break;
    }
}

void PushingBlock::StepIdle()
{
    if (_isFallenOut)
    {
        return;
    }
    const Platform::Vector3 position = transform().Position();
    // Support is checked before pushers, so a block with nothing beneath it falls and is not
    // shoved further.
    if (IsFree(position + Platform::Vector3(0.0f, -1.0f, 0.0f)))
    {
        LevelObjects::PushingBlockEvent::Trigger(LevelObjects::PushingBlockEvent::E::Fall, _startGrid);
        return;
    }
    _direction = CheckPushingDirection();
    if (_direction != PushingDirection::None)
    {
        _animPushingTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), PushingTime);
        _animMode = AnimationMode::Pushing;
    }
}

void PushingBlock::StepPushing()
{
    // Set before the event is raised, because the answer to it puts the block into Moving. A push
    // that was given up or is blocked simply starts over from Idle.
    _animMode = AnimationMode::Idle;
    if (CheckPushingDirection() != _direction || _direction == PushingDirection::None)
    {
        return;
    }
    const float side = _direction == PushingDirection::Right ? 1.0f : -1.0f;
    if (IsFree(transform().Position() + Platform::Vector3(side, 0.0f, 0.0f)))
    {
        // Carries the start cell even after the block has moved, because the manager looks blocks
        // up by it.
        LevelObjects::PushingBlockEvent::Trigger(_direction == PushingDirection::Right
                                                     ? LevelObjects::PushingBlockEvent::E::MoveRight
                                                     : LevelObjects::PushingBlockEvent::E::MoveLeft,
                                                 _startGrid);
    }
}

// The share counts down: 1 is the old place, 0 the target. Going from x = 5 to x = 4 with share
// 0.4 gives x = 4.4.
void PushingBlock::StepTowardsTarget(float share)
{
    const Platform::Vector3 target = PositionOf(_currentGrid);
    const Platform::Vector3 offset = _prevPosition - target;
    if (offset.SqrMagnitude() < 1e-10f)
    {
        return;
    }
    transform().SetPosition(target + offset * share);
}

// Sets the exact cell position, so rounding from the steps in between does not add up over many
// moves, and makes it the start of the next move.
void PushingBlock::EndMove()
{
    const Platform::Vector3 target = PositionOf(_currentGrid);
    _animMode = AnimationMode::Idle;
    transform().SetPosition(target);
    _prevGrid = _currentGrid;
    _prevPosition = target;
    SetAnimatorTrigger(AnimTriggerEndMoving);
}

// A block without an animator still moves; only the triggers are dropped.
void PushingBlock::SetAnimatorTrigger(int hash)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(hash);
    }
}

VTNetworkObjectController* PushingBlock::ControllerOf(Platform::Collider& collider) const
{
    auto* controller = collider.GetComponentInParent<VTNetworkObjectController>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    return controller != nullptr && controller->Runner() == Runner() ? controller : nullptr;
}

void PushingBlock::OnTriggerEnter(Platform::Collider& other)
{
    // Contacts that begin while the block is disabled are not recorded, and clients keep no list
    // at all.
    if (!_isEnabled || !IsServer())
    {
        return;
    }
    VTNetworkObjectController* controller = ControllerOf(other);
    if (controller == nullptr || controller->State() == NetState::Dead)
    {
        return;
    }
    // A runner listed twice would count as two pushers.
    const bool listed = std::any_of(_controllers.begin(), _controllers.end(),
                                    [&](const auto& ref) { return ref.Get() == controller; });
    if (!listed)
    {
        _controllers.emplace_back(*controller);
    }
}

void PushingBlock::OnTriggerExit(Platform::Collider& other)
{
    if (!_isEnabled || !IsServer())
    {
        return;
    }
    // Death is not checked here, unlike on entry, so a runner who died while touching the block
    // can still be taken off the list.
    VTNetworkObjectController* controller = ControllerOf(other);
    if (controller != nullptr)
    {
        std::erase_if(_controllers, [&](const auto& ref) { return ref.Get() == controller; });
    }
}

} // namespace Vantrel::Engine
