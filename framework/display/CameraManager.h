#pragma once

#include "framework/display/CameraMode.h"
#include "framework/display/IVirtualCamera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/SceneSingleton.h"

namespace Vantrel::Core
{

// The scene's handle on the follow camera rig: the camera mode, the camera's target point and the framing
// distance. One per scene.
class CameraManager : public Platform::SceneSingleton<CameraManager>
{
public:
    CameraMode CamMode() const { return _camMode; }
    void SetCamMode(CameraMode mode) { _camMode = mode; }

    // Set by the scene: the object the follow camera tracks (only its position is used) and the rig.
    void SetCameraTarget(Platform::Transform* cameraTarget)
    {
        _cameraTarget = Platform::Ref<Platform::Transform>(cameraTarget);
    }
    Platform::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    void SetVirtualCamera(IVirtualCamera* virtualCamera)
    {
        _virtualCamera = Platform::Ref<IVirtualCamera>(virtualCamera);
    }

    // The next frame jumps (the rig's previous state is invalid) and the target moves to the position.
    void SetSpawnPoint(const Platform::Vector3& position);
    void SetPersonalCamera() { _camMode = CameraMode::Personal; }
    void SetShareCamera() { _camMode = CameraMode::Share; }
    // The framing distance; nothing without a virtual camera or a framing component.
    void SetCameraDistance(float distance);

private:
    CameraMode _camMode = CameraMode::Share;
    Platform::Ref<Platform::Transform> _cameraTarget;
    Platform::Ref<IVirtualCamera> _virtualCamera;
};

} // namespace Vantrel::Core
