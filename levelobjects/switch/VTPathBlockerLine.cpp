/*
 * Stretches a beam from its own position to an end point and switches its collider and line with
 * the group's signal. SetConnection sets group, type and shape, and SetManager registers the beam
 * under that group, so the two must run in that order. Later signals arrive through
 * ChangeGroupEvent and a reset through InitializeReceiver; both lead to
 * SetBlockerStateBySignalType.
 */
#include "levelobjects/switch/VTPathBlockerLine.h"

#include "framework/sound/SoundManager.h"
#include "levelobjects/registry/IGroupReceivers.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{

VTPathBlockerLine::VTPathBlockerLine(const VTPathBlockerLine& other)
    : Cloneable(other), IPathBlockerLine(), _model(other._model), _lineRenderer(other._lineRenderer),
      _lineCollider(other._lineCollider), _animator(other._animator), _blockOnSoundId(other._blockOnSoundId),
      _blockOffSoundId(other._blockOffSoundId), _grid(other._grid)
{
}

void VTPathBlockerLine::OnCloned(const Platform::CloneMap& map)
{
    _model = map.Map(_model);
    _lineRenderer = map.Map(_lineRenderer);
    _lineCollider = map.Map(_lineCollider);
    _animator = map.Map(_animator);
}

void VTPathBlockerLine::SetManager(IGroupReceivers& manager)
{
    _manager = &manager;
    // A raw interface pointer cannot tell whether the manager still exists; the Ref to the same
    // object as a Behaviour can, and OnDestroy asks it before using _manager.
    _managerBehaviour = dynamic_cast<Platform::Behaviour*>(&manager);
    manager.AddReceiver(_groupID, *this);
}

void VTPathBlockerLine::SetConnection(int groupId, SignalType signalType, const Platform::Vector3& end)
{
    _groupID = groupId;
    _signalType = signalType;
    const Platform::Vector3 start = transform().Position();
    // For a start at (2, 1) and an end at (2, 4), atan2(3, 0) gives 90 degrees, and the length
    // below is 3.
    const float angle =
        static_cast<float>(std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi);
    transform().SetEulerAngles(Platform::Vector3(0.0f, 0.0f, angle));
    const float length = (end - start).Magnitude();
    if (Platform::Transform* model = _model.Get())
    {
        model->SetLocalScale(Platform::Vector3(length, 1.0f, 1.0f));
    }
    if (Platform::Collider* collider = _lineCollider.Get())
    {
        collider->transform().SetLocalScale(Platform::Vector3(length, 1.0f, 1.0f));
        // The offset is half the length along local x, 1.5 for a length of 3, because scaling
        // works around the collider's own origin.
        collider->transform().SetLocalPosition(Platform::Vector3(length / 2.0f, 0.0f, 0.0f));
    }
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        // Both points are world positions; read as local ones, they would have the transform
        // applied to them again.
        line->SetUseWorldSpace(true);
        line->SetPositions({start, end});
    }
    _isBlockerOn = true;
    SetBlockerStateBySignalType(_signalType, _isBlockerOn);
}

void VTPathBlockerLine::SetTrigger(const char* name)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(name);
    }
}

void VTPathBlockerLine::SetBlockerStateBySignalType(SignalType signalType, bool isBlockerOn)
{
    bool blocks = false;
    switch (signalType)
    {
    case SignalType::Positive:
        blocks = isBlockerOn;
        SetTrigger(isBlockerOn ? AnimTriggerOn : AnimTriggerOff);
        break;
    case SignalType::Negative:
        blocks = !isBlockerOn;
        SetTrigger(isBlockerOn ? AnimTriggerOff : AnimTriggerOn);
        break;
    default:
        // Any other type plays the On trigger and leaves the collider and line as they were.
        SetTrigger(AnimTriggerOn);
        return;
    }
    if (Platform::Collider* collider = _lineCollider.Get())
    {
        collider->SetEnabled(blocks);
    }
    if (Platform::LineRenderer* line = _lineRenderer.Get())
    {
        line->SetEnabled(blocks);
    }
}

bool VTPathBlockerLine::IsBlocking() const
{
    const Platform::Collider* collider = _lineCollider.Get();
    return collider != nullptr && collider->Enabled();
}

void VTPathBlockerLine::ChangeBlockerMode(bool state)
{
    // Only a real change plays a sound; the reset in InitializeReceiver goes past this method and
    // stays silent.
    if (state == _isBlockerOn)
    {
        return;
    }
    _isBlockerOn = state;
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(state ? _blockOnSoundId : _blockOffSoundId, transform().Position(), true,
                     Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    SetBlockerStateBySignalType(_signalType, _isBlockerOn);
}

void VTPathBlockerLine::InitializeReceiver()
{
    _isBlockerOn = true;
    SetBlockerStateBySignalType(_signalType, _isBlockerOn);
}

void VTPathBlockerLine::OnDestroy()
{
    if (_manager != nullptr && _managerBehaviour.Get() != nullptr)
    {
        _manager->RemoveReceiver(*this);
    }
}

} // namespace Vantrel::Engine::LevelObjects
