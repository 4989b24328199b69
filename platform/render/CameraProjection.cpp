/*
 * Projects points as a camera would onto a screen of a given size, without asking Screen. The
 * constructor copies the camera's pose and works out the half extents once, and the conversions
 * then use just those copies. Later changes to the camera therefore need a new object.
 */
#include "platform/render/CameraProjection.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace Vantrel::Platform
{

CameraProjection::CameraProjection(const Camera& camera, const Vector2& screenSize)
    : _position(camera.transform().Position()), _rotation(camera.transform().Rotation()), _screen(screenSize),
      _orthographic(camera.Orthographic())
{
    // The ratio comes from the given size alone, so neither an aspect set on the camera nor its
    // viewport rectangle has a say. A screen of 1920 x 1080 gives about 1.78; zero height falls
    // back to 1.
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    if (_orthographic)
    {
        _half = {camera.OrthographicSize() * aspect, camera.OrthographicSize()};
    }
    else
    {
        const float halfHeight = std::tan(camera.FieldOfView() * Mathf::Deg2Rad * 0.5f);
        _half = {halfHeight * aspect, halfHeight};
    }
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& position) const
{
    const Vector3 local = Quaternion::Inverse(_rotation) * (position - _position);
    if (_orthographic)
    {
        return {0.5f + 0.5f * local.x / _half.x, 0.5f + 0.5f * local.y / _half.y, local.z};
    }
    // Dividing by depth shrinks far points towards the centre at 0.5; ViewportToWorldPoint
    // multiplies by the same depth to get back.
    return {0.5f + 0.5f * local.x / (local.z * _half.x), 0.5f + 0.5f * local.y / (local.z * _half.y),
            local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& position) const
{
    const float nx = (position.x - 0.5f) * 2.0f;
    const float ny = (position.y - 0.5f) * 2.0f;
    const Vector3 local = _orthographic
                              ? Vector3{nx * _half.x, ny * _half.y, position.z}
                              : Vector3{nx * _half.x * position.z, ny * _half.y * position.z, position.z};
    return _position + _rotation * local;
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& position) const
{
    const Vector3 viewport = WorldToViewportPoint(position);
    // The viewport fills the whole screen, so there is no offset to add: x 0.25 on a width of 1920
    // is pixel 480.
    return {viewport.x * _screen.x, viewport.y * _screen.y, viewport.z};
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& position) const
{
    // A screen without width or height divides by 1, which avoids a division by zero.
    const float w = _screen.x > 0.0f ? _screen.x : 1.0f;
    const float h = _screen.y > 0.0f ? _screen.y : 1.0f;
    return ViewportToWorldPoint({position.x / w, position.y / h, position.z});
}

} // namespace Vantrel::Platform
