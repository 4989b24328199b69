/*
 * Tracks on the server what lies on the plate and turns occupied or empty into group signals. The
 * trigger callbacks fill and empty three lists, UpdateReceiver compares them with _isPlateOn and
 * raises an event, and the plate goes down only when ChangeGroupEvent brings the answer back.
 * Between the two, _isEventWaiting holds further checks off. SetUserData has to come before
 * SetManager, and nothing is tracked until EnableReceiver.
 */
#include "levelobjects/switch/PressurePlate.h"

#include "framework/sound/SoundManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/VTNetworkObjectController.h"
#include "levelobjects/blocks/PushingBlock.h"
#include "levelobjects/switch/GroupInteractionEvent.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/physics/Collider.h"
#include "skills/effect/VTNetworkEffect.h"

#include <algorithm>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

template <class T> bool Holds(const std::vector<Platform::Ref<T>>& list, const T& object)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Platform::Ref<T>& ref) { return ref.Get() == &object; });
}

// An object with several colliders can enter more than once; it is held a single time, and null is
// passed over.
template <class T> void Add(std::vector<Platform::Ref<T>>& list, T* object)
{
    if (object != nullptr && !Holds(list, *object))
    {
        list.emplace_back(*object);
    }
}

template <class T> void Take(std::vector<Platform::Ref<T>>& list, T* object)
{
    if (object != nullptr)
    {
        std::erase_if(list, [&](const Platform::Ref<T>& ref) { return ref.Get() == object; });
    }
}

} // namespace

// Group, runner, manager, flags and lists are not copied, so a clone is disabled and belongs to no
// group until it is set up.
PressurePlate::PressurePlate(const PressurePlate& other)
    : Cloneable(other), IGridObject(), IInteractionObject(), IFromInteractionSave(), IGroupEventReceiver(),
      IGroupEventSender(), Platform::ITriggerHandler(), _animator(other._animator), _grid(other._grid),
      _pressurePlateOnSound(other._pressurePlateOnSound), _pressurePlateOffSound(other._pressurePlateOffSound)
{
}

void PressurePlate::SetUserData(const UserLevelEditor::UserPressurePlateSave& save)
{
    _groupID = save.GroupID;
    _isPlateEnabled = false;
    _isPlateOn = false;
    _isEventWaiting = false;
    SetShownOn(false);
}

void PressurePlate::SetManager(GroupInteractionManager& manager)
{
    _manager = manager;
    // Both lists are keyed by the group id of this moment; changing _groupID later would leave the
    // plate under its old group.
    manager.AddReceiver(_groupID, *this);
    manager.AddSender(_groupID, *this);
}

bool PressurePlate::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

void PressurePlate::SetShownOn(bool on)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetBool(AnimBoolIsOn, on);
    }
}

bool PressurePlate::IsPlateEmpty() const
{
    return _pushingBlocks.empty() && _networkEffects.empty() && _controllers.empty();
}

void PressurePlate::InitializeReceiver()
{
    _isPlateEnabled = false;
    _isPlateOn = false;
    _isEventWaiting = false;
    // Objects held from before the reset must not press the group as soon as the plate is enabled
    // again.
    _pushingBlocks.clear();
    _networkEffects.clear();
    _controllers.clear();
    SetShownOn(false);
}

void PressurePlate::UpdateReceiver()
{
    if (!IsServer() || !_isPlateEnabled || _isEventWaiting)
    {
        return;
    }
    // Effects despawned on the plate report no exit; gone objects leave their lists too.
    std::erase_if(_networkEffects, [](const Platform::Ref<VTNetworkEffect>& ref)
                  { return !Tools::NetworkExtensions::IsSpawned(ref.Get()); });
    std::erase_if(_controllers, [](const auto& ref) { return ref.Get() == nullptr; });
    std::erase_if(_pushingBlocks, [](const auto& ref) { return ref.Get() == nullptr; });
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!_isPlateOn && !IsPlateEmpty())
    {
        // Set before the event goes out: the group call may come back inside Trigger and clear the
        // flag, and setting it afterwards would block later checks.
        _isEventWaiting = true;
        GroupInteractionEvent::Trigger(false, _groupID, runner);
        // Still released means the call has not come back yet, so the release check has to wait
        // for a later tick.
        if (!_isPlateOn)
        {
            return;
        }
    }
    if (_isPlateOn && IsPlateEmpty())
    {
        _isEventWaiting = true;
        GroupInteractionEvent::Trigger(true, _groupID, runner);
    }
}

void PressurePlate::ChangeGroupEvent(bool state)
{
    // Cleared even when the state stays the same, since ChangeSwitchMode returns early then and
    // the plate would stop checking.
    _isEventWaiting = false;
    // The signal is inverted: false (pressed) makes _isPlateOn true, and true (released) makes it
    // false.
    ChangeSwitchMode(!state);
}

void PressurePlate::ChangeSwitchMode(bool state)
{
    if (state == _isPlateOn)
    {
        return;
    }
    _isPlateOn = state;
    SetShownOn(state);
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(state ? _pressurePlateOnSound : _pressurePlateOffSound, transform().Position(), true,
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void PressurePlate::OnTriggerEnter(Platform::Collider& other)
{
    if (!IsServer() || !_isPlateEnabled)
    {
        return;
    }
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    // Only this session's objects count (peers that share a process share one physics world).
    auto* controller = other.GetComponentInParent<VTNetworkObjectController>(true);
    Add(_controllers, controller != nullptr && controller->Runner() == runner ? controller : nullptr);
    auto* effect = other.GetComponentInParent<VTNetworkEffect>(true);
    Add(_networkEffects, effect != nullptr && effect->Runner() == runner ? effect : nullptr);
    auto* block = other.GetComponentInParent<PushingBlock>(true);
    Add(_pushingBlocks, block != nullptr && block->Runner() == runner ? block : nullptr);
}

void PressurePlate::OnTriggerExit(Platform::Collider& other)
{
    // There is no enabled check here: an object that leaves comes off the lists even on a disabled
    // plate, and Take ignores one that was never added.
    if (!IsServer())
    {
        return;
    }
    Take(_controllers, other.GetComponentInParent<VTNetworkObjectController>(true));
    Take(_networkEffects, other.GetComponentInParent<VTNetworkEffect>(true));
    Take(_pushingBlocks, other.GetComponentInParent<PushingBlock>(true));
}

void PressurePlate::OnDestroy()
{
    // The manager holds plain pointers to the plate, so both entries must go; a manager that is
    // already gone reads as null.
    if (GroupInteractionManager* manager = _manager.Get())
    {
        manager->RemoveReceiver(*this);
        manager->RemoveSender(*this);
    }
}

} // namespace Vantrel::Engine::LevelObjects
