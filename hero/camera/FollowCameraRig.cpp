/*
 * Computes where the scene camera must stand for the followed point to appear at the framing
 * body's screen position. LateUpdate passes the follow transform's position to SnapTo, which uses
 * CameraPositionFor and then clears the invalid flag.
 */
#include "hero/camera/FollowCameraRig.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Vantrel::Engine
{

Platform::Vector3 FollowCameraRig::CameraPositionFor(const Platform::Vector3& position) const
{
    if (_camera == nullptr)
    {
        return position;
    }
    const float distance = _body.CameraDistance;
    const float aspect = _camera->Aspect();
    float halfHeight = 0.0f;
    if (_camera->Orthographic())
    {
        halfHeight = _camera->OrthographicSize();
    }
    else
    {
        halfHeight = distance * std::tan(_camera->FieldOfView() * Platform::Mathf::Deg2Rad * 0.5f);
    }
    const float halfWidth = halfHeight * aspect;
    // The point's place in the camera's view: right of centre for X above 0.5, below it for Y above 0.5.
    const Platform::Vector3 local{(_body.ScreenX - 0.5f) * 2.0f * halfWidth,
                                  (0.5f - _body.ScreenY) * 2.0f * halfHeight, distance};
    // With a distance of 10, a vertical field of view of 60 degrees and ScreenY 0.55, halfHeight
    // is about 5.77 and local.y about -0.577, so an unrotated camera stands 0.577 above the point
    // and 10 behind it.
    return position - _camera->transform().Rotation() * local;
}

void FollowCameraRig::SnapTo(const Platform::Vector3& position)
{
    if (_camera != nullptr)
    {
        _camera->transform().SetPosition(CameraPositionFor(position));
    }
    _invalid = false;
}

void FollowCameraRig::LateUpdate()
{
    if (_follow != nullptr)
    {
        SnapTo(_follow->Position());
    }
}

} // namespace Vantrel::Engine
