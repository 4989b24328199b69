/*
 * Lets the player's target joystick overrule the automatic targeting for a while. The marker is
 * built in Initialization, and from then on one of two paths drives it. ScanIfNeeded follows
 * CurrentTarget after each base scan. OnEvent steers the marker by the stick from press to release
 * and ends with a scan sorted around the chosen point. _isOverriding keeps the two apart, so
 * ScanIfNeeded does nothing while it is set.
 */
#include "skills/detect/TargetDetectorWithAimMarker.h"

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"
#include "skills/detect/IAimMarker.h"

namespace Vantrel::Engine
{

// _aimMarker and _isOverriding are left at their defaults, so a copy does not share the source's
// marker and makes its own in Initialization.
TargetDetectorWithAimMarker::TargetDetectorWithAimMarker(const TargetDetectorWithAimMarker& other)
    : Cloneable(other), Platform::EventListener<VTJoystickEvent>(), ShowAimMarker(other.ShowAimMarker),
      AimMarkerTemplate(other.AimMarkerTemplate)
{
}

TargetDetectorWithAimMarker::~TargetDetectorWithAimMarker()
{
    Platform::EventBus::Unregister<VTJoystickEvent>(*this);
}

IAimMarker* TargetDetectorWithAimMarker::AimMarker() const
{
    Platform::GameObject* marker = _aimMarker.Get();
    return marker != nullptr ? marker->GetComponent<IAimMarker>() : nullptr;
}

void TargetDetectorWithAimMarker::Initialization()
{
    TargetDetector::Initialization();
    // A marker that still exists is kept, so calling Initialization again does not make a second
    // one.
    if (Platform::GameObject* templ = AimMarkerTemplate.Get();
        templ != nullptr && _aimMarker.Get() == nullptr)
    {
        Platform::GameObject& marker = Platform::Object::Instantiate(*templ, &transform());
        marker.SetName(gameObject().Name() + "_AimMarker");
        _aimMarker = &marker;
        if (IAimMarker* aim = AimMarker())
        {
            aim->Disable();
        }
    }
    _isOverriding = false;
}

void TargetDetectorWithAimMarker::OnEnable()
{
    TargetDetector::OnEnable();
    Platform::EventBus::Register<VTJoystickEvent>(*this);
}

void TargetDetectorWithAimMarker::OnDisable()
{
    Platform::EventBus::Unregister<VTJoystickEvent>(*this);
    DestroyMarker();
}

void TargetDetectorWithAimMarker::DestroyMarker()
{
    if (Platform::GameObject* marker = _aimMarker.Get())
    {
        Platform::Object::Destroy(marker);
    }
    _aimMarker = nullptr;
}

void TargetDetectorWithAimMarker::ScanIfNeeded()
{
    // Returning before the base call also leaves CurrentTarget as it was when the stick was
    // pressed.
    if (_isOverriding)
    {
        return;
    }
    TargetDetector::ScanIfNeeded();
    IAimMarker* aim = AimMarker();
    if (!ShowAimMarker || aim == nullptr)
    {
        return;
    }
    if (CurrentTarget == nullptr)
    {
        aim->Disable();
    }
    else
    {
        HandMarkerToTarget();
    }
}

// Needs a live marker and a non-null CurrentTarget, since both are dereferenced unchecked; the two
// callers test for them first.
void TargetDetectorWithAimMarker::HandMarkerToTarget()
{
    _aimMarker->transform().SetParent(nullptr);
    AimMarker()->SetTarget(&CurrentTarget->transform());
}

void TargetDetectorWithAimMarker::OnEvent(const VTJoystickEvent& event)
{
    IAimMarker* aim = AimMarker();
    if (aim == nullptr || event.JoystickType != VTJoystickEvent::Type::Target)
    {
        return;
    }
    // Stick y becomes world z: with ResetThreshold 10, a deflection of (0.5, -0.2) gives the
    // offset (5, 0, -2).
    const Platform::Vector3 offset(ResetThreshold * event.Value.x, 0.0f, ResetThreshold * event.Value.y);
    switch (event.EventType)
    {
    case VTJoystickEvent::E::Press:
        _isOverriding = true;
        _aimMarker->transform().SetParent(&transform(), false);
        aim->SetTarget(nullptr);
        aim->SetOverridenPosition(offset);
        aim->Enable();
        break;
    case VTJoystickEvent::E::Drag:
        aim->SetOverridenPosition(offset);
        break;
    case VTJoystickEvent::E::Release:
        if (ScanForTargets(offset, nullptr))
        {
            HandMarkerToTarget();
        }
        aim->Disable();
        _isOverriding = false;
        break;
    }
}

} // namespace Vantrel::Engine
