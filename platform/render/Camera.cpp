/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling a camera edits the shared list that the static lookups read. The
 * conversions all rest on HalfExtents for the lens and PixelRect for the screen area, and the
 * screen versions go through viewport space. Nothing is cached, so a change of pose, lens or
 * screen size shows in the next call.
 */
#include "platform/render/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
// A function-local static is built on first use, so the list exists however early a camera is
// enabled. The pointers are not owned; OnDisable has to take each one out.
std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::Main()
{
    for (Camera* camera : EnabledCameras())
    {
        if (camera->CompareTag(kMainCameraTag))
        {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    // Returns a copy, so a caller may enable or disable cameras while looping over the result.
    return EnabledCameras();
}

int Camera::AllCamerasCount()
{
    return static_cast<int>(EnabledCameras().size());
}

void Camera::OnEnable()
{
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledCameras(), this);
}

Platform::Rect Camera::PixelRect() const
{
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // The edges are clamped rather than the size, so a rectangle hanging off the screen loses the
    // part outside: x from -0.5 to 0.5 on a 1920 pixel wide screen gives 0 to 960.
    const float xMin = Mathf::Clamp01(_rect.XMin());
    const float yMin = Mathf::Clamp01(_rect.YMin());
    const float xMax = Mathf::Clamp01(_rect.XMax());
    const float yMax = Mathf::Clamp01(_rect.YMax());
    return Platform::Rect::MinMaxRect(xMin * w, yMin * h, xMax * w, yMax * h);
}

int Camera::PixelWidth() const
{
    return Mathf::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const
{
    return Mathf::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const
{
    // Zero, which ResetAspect stores, means not set; the ratio then follows the pixel rectangle,
    // or is 1 when that has no height.
    if (_aspect > 0.0f)
    {
        return _aspect;
    }
    const Platform::Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& t = transform();
    // The flip acts first and turns camera space's -z into the object's forward. Unit scale keeps
    // the object's own scale out of the view.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    const Transform& t = transform();
    // The flip is its own inverse, so inverting CameraToWorldMatrix means the same flip on the
    // other side of the inverted pose.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (_orthographic)
    {
        return Matrix4x4::Ortho(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                                _orthographicSize, _near, _far);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect, _near, _far);
}

Vector2 Camera::HalfExtents() const
{
    const float aspect = Aspect();
    if (_orthographic)
    {
        return {_orthographicSize * aspect, _orthographicSize};
    }
    // The field of view is the full vertical angle: 90 degrees gives a half height of tan 45 = 1
    // at distance 1.
    const float halfHeight = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (position - t.Position());
    const Vector2 half = HalfExtents();
    if (_orthographic)
    {
        return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
    }
    // The view widens with distance, hence the division by z: with a half height of 1, a point 5
    // up and 10 ahead lands at y = 0.5 + 0.5 * 5 / 10 = 0.75. Behind the camera z is negative and
    // x and y come out mirrored, so callers must check z.
    return {0.5f + 0.5f * local.x / (local.z * half.x), 0.5f + 0.5f * local.y / (local.z * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const
{
    const Transform& t = transform();
    const Vector2 half = HalfExtents();
    const float nx = (position.x - 0.5f) * 2.0f;
    const float ny = (position.y - 0.5f) * 2.0f;
    Vector3 local;
    if (_orthographic)
    {
        local = {nx * half.x, ny * half.y, position.z};
    }
    else
    {
        // Undoes the division by depth: viewport y 0.75 gives ny 0.5, and at z 10 with half height
        // 1 that is 5 up again.
        local = {nx * half.x * position.z, ny * half.y * position.z, position.z};
    }
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const
{
    const Platform::Rect pixels = PixelRect();
    // An empty pixel rectangle divides by 1 instead of 0, so the result stays finite.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const
{
    const Platform::Rect pixels = PixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const
{
    const Vector3 onNear = ViewportToWorldPoint({position.x, position.y, _near});
    if (_orthographic)
    {
        // Orthographic rays are parallel; perspective rays fan out from the camera's position, so
        // their direction depends on the point.
        return Ray(onNear, transform().Forward());
    }
    return Ray(onNear, onNear - transform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const
{
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

} // namespace Vantrel::Platform
