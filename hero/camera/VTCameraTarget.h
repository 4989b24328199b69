#pragma once

#include "framework/display/CameraMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

class DeadZoneController;
class IAgent;

// The point the follow camera tracks. In the personal mode it is the local runner (the registry's first
// agent once the local runner is dead); in the shared mode the average of the living runners, moved so that
// the leader stays inside the dead zone's inner margins, approached smoothly. It moves only while the match
// counts down or runs.
class VTCameraTarget : public Platform::Cloneable<VTCameraTarget, Platform::Behaviour>
{
public:
    VTCameraTarget() = default;
    VTCameraTarget(const VTCameraTarget& other) = default;

    Platform::Vector3 GetTargetPosition(Core::CameraMode mode);
    void UpdatePosition(const Platform::Vector3& targetPosition);
    // Moves onto the current mode's point at once (ready camera, countdown and running only).
    void ForceUpdatePosition();
    void SetMinMaxPos();
    Platform::Vector3 CalcShareTargetPos() const;

    const Platform::Vector3& MinPosition() const { return _minPosition; }
    const Platform::Vector3& MaxPosition() const { return _maxPosition; }
    float FollowTime() const { return _followTime; }
    void SetFollowTime(float value) { _followTime = value; }
    void SetDeadZoneController(DeadZoneController* controller) { _deadZoneController = controller; }
    // The camera manager's mode, shared when the scene has no camera manager.
    static Core::CameraMode CurrentMode();
    // Where a runner is drawn this frame.
    static Platform::Vector3 RenderedPosition(const IAgent& agent);
    // Where a runner stands in the simulation.
    static Platform::Vector3 SimulatedPosition(const IAgent& agent);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float _followTime = 1.0f;
    DeadZoneController* _deadZoneController = nullptr;
    Platform::Vector3 _minPosition;
    Platform::Vector3 _maxPosition;
};

} // namespace Vantrel::Engine
