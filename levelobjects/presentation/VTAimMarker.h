#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/TweenCurve.h"
#include "skills/detect/IAimMarker.h"

namespace Vantrel::Platform
{
class FeedbackPlayer;
class PositionTween;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The marker over the target a skill's target detector has chosen. Without a target it rests at
// OverridenPosition (local), where the aim stick puts it. With one it sits at the target's position plus
// Offset: at once in Instant mode; in Interpolate mode a new target is reached by a tween (MovementDelay,
// then MovementDuration along MovementCurve) and followed each frame once the tween's time has passed.
// Feedbacks play when the first target is found, when the target changes, and when the targets run out.
class VTAimMarker : public Platform::Cloneable<VTAimMarker>, public IAimMarker
{
public:
    enum class MovementModes
    {
        Instant = 0,
        Interpolate = 1,
    };

    Platform::Vector3 OverridenPosition;
    MovementModes MovementMode = MovementModes::Instant;
    VANTREL_FIELD_NAMED(VTAimMarker, MovementMode, "movementMode");
    Platform::Vector3 Offset;
    VANTREL_FIELD_NAMED(VTAimMarker, Offset, "offset");
    float MovementDuration = 0.2f;
    VANTREL_FIELD_NAMED(VTAimMarker, MovementDuration, "movementDuration");
    Platform::TweenCurve MovementCurve = Platform::TweenCurve::EaseInCubic;
    VANTREL_FIELD_NAMED(VTAimMarker, MovementCurve, "movementCurve");
    float MovementDelay = 0.0f;
    VANTREL_FIELD_NAMED(VTAimMarker, MovementDelay, "movementDelay");
    Platform::Ref<Platform::FeedbackPlayer> FirstTargetFeedback;
    VANTREL_FIELD_NAMED(VTAimMarker, FirstTargetFeedback, "firstTargetFeedback");
    Platform::Ref<Platform::FeedbackPlayer> NewTargetAssignedFeedback;
    VANTREL_FIELD_NAMED(VTAimMarker, NewTargetAssignedFeedback, "newTargetAssignedFeedback");
    Platform::Ref<Platform::FeedbackPlayer> NoMoreTargetFeedback;
    VANTREL_FIELD_NAMED(VTAimMarker, NoMoreTargetFeedback, "noMoreTargetFeedback");

    VTAimMarker() = default;
    VTAimMarker(const VTAimMarker& other);

    void SetTarget(Platform::Transform* target) override;
    void Enable() override;
    void Disable() override;
    void SetOverridenPosition(const Platform::Vector3& localPosition) override
    {
        OverridenPosition = localPosition;
    }

    Platform::Transform* Target() const { return _target.Get(); }
    float LastTargetChangeAt() const { return _lastTargetChangeAt; }

protected:
    void Awake() override;
    void Update() override;

    virtual void FollowTarget();
    virtual void HandleTargetChange();
    virtual void NoMoreTargets();
    virtual void FirstTargetFound();
    virtual void NewTargetFound();

private:
    Platform::Vector3 TargetPoint() const;
    static void PlayFeedback(const Platform::Ref<Platform::FeedbackPlayer>& feedback);

    Platform::Ref<Platform::Transform> _target;
    Platform::Ref<Platform::Transform> _targetLastFrame;
    Platform::Ref<Platform::PositionTween> _tween;
    float _lastTargetChangeAt = 0.0f;
};

} // namespace Vantrel::Engine
