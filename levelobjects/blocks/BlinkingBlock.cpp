/*
 * Switches a block between solid and gone with one tick timer that is renewed at each change.
 * InitializeBlock sets the resting state, EnableBlock starts the first on time, and UpdateBlock
 * does the rest. SetUserData has to come before EnableBlock, which reads the on time, and it also
 * stops a running block.
 */
#include "levelobjects/blocks/BlinkingBlock.h"

#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

namespace
{

// The names must match the trigger parameters of the block's animator.
const int AnimTriggerOn = Platform::Animator::StringToHash("On");
const int AnimTriggerOff = Platform::Animator::StringToHash("Off");
const int AnimTriggerBlink = Platform::Animator::StringToHash("Blink");

} // namespace

// Durations and running state are not copied: a copy has 2 s each way and is stopped until its own
// save is applied.
BlinkingBlock::BlinkingBlock(const BlinkingBlock& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserBlinkingBlockSave>(),
      _animator(other._animator), _blockCollider(other._blockCollider), _grid(other._grid)
{
}

void BlinkingBlock::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    _animator = map.Map(_animator);
    _blockCollider = map.Map(_blockCollider);
}

void BlinkingBlock::SetUserData(const UserLevelEditor::UserBlinkingBlockSave& save)
{
    _durationOn = save.DurationOn;
    _durationOff = save.DurationOff;
    InitializeBlock();
}

void BlinkingBlock::SetAnimatorTrigger(int hash)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(hash);
    }
}

bool BlinkingBlock::IsColliderOn() const
{
    const Platform::Collider* collider = _blockCollider.Get();
    return collider != nullptr && collider->Enabled();
}

void BlinkingBlock::InitializeBlock()
{
    // The old timer may stay: UpdateBlock does not look at it while the block is disabled, and
    // EnableBlock replaces it.
    _isBlockEnabled = false;
    _isBlockOn = true;
    // A round that ended during the warning leaves none: the next round's first change is warned again.
    _isBlockBlinking = false;
    if (Platform::Collider* collider = _blockCollider.Get())
    {
        collider->SetEnabled(true);
    }
    SetAnimatorTrigger(AnimTriggerOn);
}

void BlinkingBlock::EnableBlock()
{
    // The timer needs the runner's ticks; without a runner the block stays on and still.
    if (Runner() == nullptr)
    {
        return;
    }
    _isBlockEnabled = true;
    _blockTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _durationOn);
}

void BlinkingBlock::UpdateBlock()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (!_isBlockEnabled || runner == nullptr)
    {
        return;
    }
    if (_blockTimer.IsRunning() && _blockTimer.Expired(*runner))
    {
        _isBlockOn = !_isBlockOn;
        if (Platform::Collider* collider = _blockCollider.Get())
        {
            collider->SetEnabled(_isBlockOn);
        }
        SetAnimatorTrigger(_isBlockOn ? AnimTriggerOn : AnimTriggerOff);
        // The new timer runs for the state just entered, so the flag has to be flipped before
        // this.
        _blockTimer =
            Platform::Net::TickTimer::CreateFromSeconds(*runner, _isBlockOn ? _durationOn : _durationOff);
        _isBlockBlinking = false;
        if (!_isBlockOn)
        {
            // The collider is gone, so nobody may go on riding the block.
            ResetPlatform();
        }
        return;
    }
    const std::optional<float> remaining = _blockTimer.RemainingTime(*runner);
    // With an on time of 2 s the blink starts once 0.5 s have passed. A duration under 1.5 s
    // blinks from the tick after the change. The flag keeps the trigger to once per change.
    if (!_isBlockBlinking && remaining && *remaining < AnimBlinkTime)
    {
        SetAnimatorTrigger(AnimTriggerBlink);
        _isBlockBlinking = true;
    }
}

void BlinkingBlock::AddNetworkObjectController(VTNetworkObjectController& controller)
{
    if (_isBlockOn)
    {
        PlatformObject::AddNetworkObjectController(controller);
    }
}

} // namespace Vantrel::Engine
