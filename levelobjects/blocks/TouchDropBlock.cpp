/*
 * Runs a breakable block as a state machine: Wait, Idle, StartDrop, Drop and back to Idle, with
 * Reset leading to Wait from any state. On the server OnTriggerStay collects touches, and
 * UpdateBlock turns them and the expired timers into events without changing the state itself. The
 * state moves only when a step method such as StartDrop or Drop is called, so that every peer can
 * go through the same steps.
 */
#include "levelobjects/blocks/TouchDropBlock.h"

#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/blocks/TouchDropBlockEvent.h"
#include "platform/async/Routines.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Engine
{

namespace
{

const int AnimTriggerIdle = Platform::Animator::StringToHash("Idle");
const int AnimTriggerDrop = Platform::Animator::StringToHash("Drop");

void PlayAt(int soundId, const Platform::Vector3& position)
{
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(soundId, position, true, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

} // namespace

// Only references and settings are copied; a clone starts in Wait with index -1 and no touches.
TouchDropBlock::TouchDropBlock(const TouchDropBlock& other)
    : Cloneable(other), LevelObjects::IGridObject(),
      LevelObjects::IFromInteractionSave<UserLevelEditor::UserTouchDropBlockSave>(),
      Platform::ITriggerHandler(), _model(other._model), _collider(other._collider),
      _modelAnimator(other._modelAnimator), _effect(other._effect),
      _countDownDuration(other._countDownDuration), _grid(other._grid), _warningCount(other._warningCount),
      _warningSoundId(other._warningSoundId), _explosionSoundId(other._explosionSoundId),
      _respawnDuration(other._respawnDuration)
{
}

void TouchDropBlock::OnCloned(const Platform::CloneMap& map)
{
    PlatformObject::OnCloned(map);
    _model = map.Map(_model);
    _collider = map.Map(_collider);
    _modelAnimator = map.Map(_modelAnimator);
    _effect = map.Map(_effect);
}

void TouchDropBlock::SetUserData(const UserLevelEditor::UserTouchDropBlockSave& save)
{
    _countDownDuration = save.Duration;
    _respawnDuration = save.RespawnTime;
}

bool TouchDropBlock::IsWhole() const
{
    // A missing model or collider counts as not whole. ActiveSelf reads the model's own flag, so
    // an inactive parent makes no difference.
    const Platform::Transform* model = _model.Get();
    const Platform::Collider* collider = _collider.Get();
    return model != nullptr && model->gameObject().ActiveSelf() && collider != nullptr && collider->Enabled();
}

void TouchDropBlock::Show(bool whole)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(whole);
    }
    if (Platform::Collider* collider = _collider.Get())
    {
        collider->SetEnabled(whole);
    }
    if (Platform::Transform* effect = _effect.Get())
    {
        effect->gameObject().SetActive(!whole);
    }
}

void TouchDropBlock::SetAnimatorTrigger(int hash)
{
    if (Platform::Animator* animator = _modelAnimator.Get())
    {
        animator->SetTrigger(hash);
    }
}

void TouchDropBlock::Reset()
{
    // The respawn timer can stay as it is because UpdateBlock reads it only in Drop, so it cannot
    // bring about a respawn in Wait or Idle.
    _state = DropBlockState::Wait;
    _countDownTimer = Platform::Net::TickTimer::None();
    _isSendStartDrop = false;
    Show(true);
    SetAnimatorTrigger(AnimTriggerIdle);
    _controllers.clear();
}

void TouchDropBlock::Idle()
{
    _state = DropBlockState::Idle;
}

void TouchDropBlock::StartDrop()
{
    _state = DropBlockState::StartDrop;
    SetAnimatorTrigger(AnimTriggerDrop);
    if (gameObject().ActiveInHierarchy())
    {
        // On the block itself, so that the warnings end when the block is destroyed.
        Platform::StartRoutine(*this, PlayWarningSound(_warningCount));
    }
    // Only the server times the countdown; the other peers break the block when Drop is called on
    // them.
    if (IsServer())
    {
        _countDownTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _countDownDuration);
    }
}

Platform::Routine TouchDropBlock::PlayWarningSound(int count)
{
    // With 1.5 seconds and 3 warnings the interval is 0.375, so the sounds fall at about 0, 0.375
    // and 0.75 seconds and the rest of the countdown is silent. The + 1 also keeps a count of 0
    // from dividing by zero.
    const float interval = _countDownDuration / static_cast<float>(count + 1);
    for (int i = 0; i < count; ++i)
    {
        Core::DebugPrint::Log(WarningLogLine);
        PlayAt(_warningSoundId, transform().Position());
        if (i + 1 < count)
        {
            Platform::Task<void> wait = Platform::Delay(interval);
            co_yield std::move(wait);
        }
    }
}

void TouchDropBlock::Drop()
{
    // From here on AddNetworkObjectController refuses riders and OnTriggerStay ignores touches, so
    // neither can build up while the block is broken.
    _state = DropBlockState::Drop;
    Show(false);
    _controllers.clear();
    PlayAt(_explosionSoundId, transform().Position());
    _isSendStartDrop = false;
    if (Runner() != nullptr)
    {
        // Each peer with a runner starts this timer, but only the server's is read, in
        // UpdateBlock.
        _respawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _respawnDuration);
    }
    ResetPlatform();
}

void TouchDropBlock::Respawn()
{
    // Leads to Idle rather than Wait, so the block can be set off again in the same race without
    // another call to Idle.
    _state = DropBlockState::Idle;
    _countDownTimer = Platform::Net::TickTimer::None();
    _respawnTimer = Platform::Net::TickTimer::None();
    _isSendStartDrop = false;
    Show(true);
    SetAnimatorTrigger(AnimTriggerIdle);
    _controllers.clear();
}

void TouchDropBlock::UpdateBlock()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !runner->IsServer())
    {
        return;
    }
    using Event = LevelObjects::TouchDropBlockEvent;
    switch (_state)
    {
    case DropBlockState::Idle:
        // The state stays Idle until StartDrop is called, so without the flag each further tick
        // could raise the event again. Reset, Drop and Respawn clear it for the next touch.
        if (!_controllers.empty() && !_isSendStartDrop)
        {
            _isSendStartDrop = true;
            Event::Trigger(Event::E::StartDrop, _index);
        }
        break;
    case DropBlockState::StartDrop:
        // A timer that is not running raises nothing, so the block breaks only after a countdown
        // was set and has run out.
        if (_countDownTimer.IsRunning() && _countDownTimer.Expired(*runner))
        {
            Event::Trigger(Event::E::Drop, _index);
        }
        break;
    case DropBlockState::Drop:
        if (_respawnTimer.IsRunning() && _respawnTimer.Expired(*runner))
        {
            Event::Trigger(Event::E::Respawn, _index);
        }
        break;
    case DropBlockState::Wait:
        break;
    }
}

void TouchDropBlock::AddNetworkObjectController(VTNetworkObjectController& controller)
{
    if (_state != DropBlockState::Drop)
    {
        PlatformObject::AddNetworkObjectController(controller);
    }
}

void TouchDropBlock::OnTriggerStay(Platform::Collider& other)
{
    // Touches during Wait are noted too, though UpdateBlock acts on them only in Idle. A runner
    // already on the block when the race starts therefore sets it off.
    if (Runner() == nullptr || !IsServer() ||
        (_state != DropBlockState::Wait && _state != DropBlockState::Idle))
    {
        return;
    }
    auto* controller = other.GetComponentInParent<VTNetworkObjectController>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    if (controller == nullptr || controller->Runner() != Runner())
    {
        return;
    }
    // Contact is reported repeatedly while it lasts, so a listed runner is not added again.
    // Entries are not removed singly; Reset, Drop and Respawn empty the whole list.
    if (std::none_of(_controllers.begin(), _controllers.end(),
                     [&](const auto& ref) { return ref.Get() == controller; }))
    {
        _controllers.emplace_back(*controller);
    }
}

} // namespace Vantrel::Engine
