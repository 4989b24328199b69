#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "skills/detect/TargetDetector.h"
#include "skills/detect/VTJoystickEvent.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

class IAimMarker;

// A target detector with an aim marker over its target that the player can steer with the target joystick:
// pressing it takes the marker under the detector at the stick's offset (ResetThreshold times the
// deflection, on the ground plane), dragging moves it, and releasing scans for the target nearest that point
// and hands the marker to it. While the stick is held no automatic scan runs.
class TargetDetectorWithAimMarker final
    : public Platform::Cloneable<TargetDetectorWithAimMarker, TargetDetector>,
      public Platform::EventListener<VTJoystickEvent>
{
public:
    bool ShowAimMarker = true;
    // The marker's template: an object with a component that is an IAimMarker.
    Platform::Ref<Platform::GameObject> AimMarkerTemplate;

    TargetDetectorWithAimMarker() = default;
    TargetDetectorWithAimMarker(const TargetDetectorWithAimMarker& other);
    ~TargetDetectorWithAimMarker() override;

    void Initialization() override;
    void ScanIfNeeded() override;
    void OnEvent(const VTJoystickEvent& event) override;

    // The marker made from the template, or null.
    IAimMarker* AimMarker() const;
    bool IsOverriding() const { return _isOverriding; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroyMarker();
    void HandMarkerToTarget();

    Platform::Ref<Platform::GameObject> _aimMarker;
    bool _isOverriding = false;
};

} // namespace Vantrel::Engine
