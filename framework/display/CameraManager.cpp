/*
 * Passes spawn-point and distance changes on to the camera target and the rig.
 */
#include "framework/display/CameraManager.h"

namespace Vantrel::Core
{

void CameraManager::SetSpawnPoint(const Platform::Vector3& position)
{
    if (IVirtualCamera* camera = _virtualCamera.Get())
    {
        camera->InvalidatePreviousState();
    }
    // Checked separately from the rig, so the target moves even when no virtual camera is set.
    if (Platform::Transform* target = _cameraTarget.Get())
    {
        target->SetPosition(position);
    }
}

void CameraManager::SetCameraDistance(float distance)
{
    IVirtualCamera* camera = _virtualCamera.Get();
    if (camera != nullptr && camera->HasFraming())
    {
        camera->SetCameraDistance(distance);
    }
}

} // namespace Vantrel::Core
