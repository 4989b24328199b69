/*
 * Runs one switch of a group: a touch presses the group and an expired timer releases it.
 * OnTriggerEnter and UpdateReceiver leave the switch's own state alone and raise a
 * GroupInteractionEvent; the state changes when ChangeGroupEvent calls ChangeSwitchMode with the
 * signal inverted. SetUserData has to run before SetManager, which registers under the group id
 * held at that moment.
 */
#include "levelobjects/switch/VTSwitchObject.h"

#include "framework/sound/SoundManager.h"
#include "levelobjects/switch/GroupInteractionEvent.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "match/core/hero/AgentSession.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Engine::LevelObjects
{

// Group, duration, runner, manager, state and timer are not copied and start at their defaults, so
// a clone needs its own setup and registration.
VTSwitchObject::VTSwitchObject(const VTSwitchObject& other)
    : Cloneable(other), IGridObject(), IInteractionObject(), IFromInteractionSave(), IGroupEventReceiver(),
      IGroupEventSender(), Platform::ITriggerHandler(), _animator(other._animator), _grid(other._grid),
      _switchOnSound(other._switchOnSound), _switchOffSound(other._switchOffSound)
{
}

void VTSwitchObject::SetUserData(const UserLevelEditor::UserSwitchSave& save)
{
    _groupID = save.GroupID;
    _duration = save.Duration;
    _isSwitchEnabled = false;
    _isSwitchOn = false;
    SetOpen(false);
}

void VTSwitchObject::SetManager(GroupInteractionManager& manager)
{
    _manager = manager;
    manager.AddReceiver(_groupID, *this);
    manager.AddSender(_groupID, *this);
}

bool VTSwitchObject::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

void VTSwitchObject::SetOpen(bool open)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetBool(AnimBoolIsOpen, open);
    }
}

void VTSwitchObject::InitializeReceiver()
{
    _isSwitchEnabled = false;
    _isSwitchOn = false;
    SetOpen(false);
}

void VTSwitchObject::ChangeSwitchMode(bool state)
{
    // A repeated state stops here, so the sound is not played again and a running timer is not
    // restarted.
    if (state == _isSwitchOn)
    {
        return;
    }
    _isSwitchOn = state;
    SetOpen(state);
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(state ? _switchOnSound : _switchOffSound, transform().Position(), true,
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (state && IsServer())
    {
        _switchTimer = Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _duration);
    }
}

void VTSwitchObject::UpdateReceiver()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // IsServer is false without a runner, so the short circuit keeps a null runner from being
    // dereferenced in the last test.
    if (!IsServer() || !_isSwitchEnabled || !_isSwitchOn || !_switchTimer.ExpiredOrNotRunning(*runner))
    {
        return;
    }
    GroupInteractionEvent::Trigger(true, _groupID, runner);
}

void VTSwitchObject::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // The timer is tested as well as the state because a release does not reset it. In a group
    // with durations 3 and 5, the first switch releases both after 3 seconds, yet the second
    // ignores touches until its own 5 have passed.
    if (!IsServer() || !_isSwitchEnabled || _isSwitchOn || !_switchTimer.ExpiredOrNotRunning(*runner))
    {
        return;
    }
    auto* controller = other.GetComponentInParent<IAgent>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    if (controller == nullptr || SessionOf(*controller) != runner)
    {
        return;
    }
    GroupInteractionEvent::Trigger(false, _groupID, runner);
}

void VTSwitchObject::OnDestroy()
{
    // The reference is empty if SetManager was never called, and then there is no registration to
    // undo.
    if (GroupInteractionManager* manager = _manager.Get())
    {
        manager->RemoveReceiver(*this);
        manager->RemoveSender(*this);
    }
}

} // namespace Vantrel::Engine::LevelObjects
