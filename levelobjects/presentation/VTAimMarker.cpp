/*
 * Moves the marker from two sides: SetTarget reacts at once when a target is assigned, and Update
 * keeps the marker in place from frame to frame. Update compares the target with the one of the
 * previous frame to notice a change, plays the matching feedback and notes the time. That time
 * decides when following takes over from the tween that SetTarget started.
 */
#include "levelobjects/presentation/VTAimMarker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/PositionTween.h"

namespace Vantrel::Engine
{

// The copy takes over the settings but starts without target, change time or tween; Awake finds or
// adds the tween on the copy's own object.
VTAimMarker::VTAimMarker(const VTAimMarker& other)
    : Cloneable(other), IAimMarker(other), OverridenPosition(other.OverridenPosition),
      MovementMode(other.MovementMode), Offset(other.Offset), MovementDuration(other.MovementDuration),
      MovementCurve(other.MovementCurve), MovementDelay(other.MovementDelay),
      FirstTargetFeedback(other.FirstTargetFeedback),
      NewTargetAssignedFeedback(other.NewTargetAssignedFeedback),
      NoMoreTargetFeedback(other.NoMoreTargetFeedback)
{
}

void VTAimMarker::Awake()
{
    Platform::PositionTween* tween = GetComponent<Platform::PositionTween>();
    _tween = tween != nullptr ? tween : &gameObject().AddComponent<Platform::PositionTween>();
}

// Needs a target that is not null: SetTarget and FollowTarget test it before they call this.
Platform::Vector3 VTAimMarker::TargetPoint() const
{
    return _target->Position() + Offset;
}

void VTAimMarker::Update()
{
    if (_target.Get() == nullptr)
    {
        transform().SetLocalPosition(OverridenPosition);
        return;
    }
    // Forgets the stick's last position, so a marker that loses its target does not return to an
    // old aim point.
    OverridenPosition = {};
    HandleTargetChange();
    FollowTarget();
    // Stored last, because HandleTargetChange needs the previous frame's target.
    _targetLastFrame = _target;
}

void VTAimMarker::HandleTargetChange()
{
    if (_target.Get() == _targetLastFrame.Get())
    {
        return;
    }
    _lastTargetChangeAt = Platform::Time::GetTime();
    if (_target.Get() == nullptr)
    {
        NoMoreTargets();
    }
    else if (_targetLastFrame.Get() == nullptr)
    {
        FirstTargetFound();
    }
    else
    {
        NewTargetFound();
    }
}

void VTAimMarker::FollowTarget()
{
    if (_target.Get() == nullptr)
    {
        return;
    }
    // In Interpolate mode the marker is left to the tween at first: a change noted at 5.0 s with a
    // duration of 0.2 s is followed from 5.2 s on.
    if (MovementMode == MovementModes::Instant ||
        Platform::Time::GetTime() - _lastTargetChangeAt >= MovementDuration)
    {
        transform().SetPosition(TargetPoint());
    }
}

void VTAimMarker::SetTarget(Platform::Transform* target)
{
    _target = Platform::Ref<Platform::Transform>(target);
    if (target == nullptr)
    {
        return;
    }
    Enable();
    if (_targetLastFrame.Get() == nullptr)
    {
        transform().SetPosition(TargetPoint());
    }
    if (MovementMode == MovementModes::Interpolate && _tween.Get() != nullptr)
    {
        _tween->Play(transform().Position(), TargetPoint(), MovementDuration, MovementDelay, MovementCurve);
    }
    else
    {
        transform().SetPosition(TargetPoint());
    }
}

void VTAimMarker::PlayFeedback(const Platform::Ref<Platform::FeedbackPlayer>& feedback)
{
    if (Platform::FeedbackPlayer* player = feedback.Get())
    {
        player->Play();
    }
}

void VTAimMarker::NoMoreTargets()
{
    PlayFeedback(NoMoreTargetFeedback);
}

void VTAimMarker::FirstTargetFound()
{
    PlayFeedback(FirstTargetFeedback);
}

void VTAimMarker::NewTargetFound()
{
    PlayFeedback(NewTargetAssignedFeedback);
}

void VTAimMarker::Enable()
{
    gameObject().SetActive(true);
}

void VTAimMarker::Disable()
{
    gameObject().SetActive(false);
}

} // namespace Vantrel::Engine
