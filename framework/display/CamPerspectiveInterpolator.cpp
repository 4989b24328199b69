/*
 * Each frame, Update runs Apply, which projects the object's position into the camera's viewport
 * and turns one coordinate into an aspect-corrected offset from the centre. Two straight lines map
 * that offset to a local rotation angle and a local scale.
 */
#include "framework/display/CamPerspectiveInterpolator.h"

#include "framework/tools/ArgumentOutOfRangeException.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <cmath>

namespace Vantrel::Core
{

float CamPerspectiveInterpolator::Interpolate(const Platform::Vector2& a, const Platform::Vector2& b, float t)
{
    // With the default rotation line (0, 0) to (0.5, 25), t = 0.25 gives 25 * 0.25 / 0.5 = 12.5
    // degrees. Points that coincide give 0/0, a NaN.
    return (a.y * (b.x - t) + b.y * (t - a.x)) / (b.x - a.x);
}

void CamPerspectiveInterpolator::SetCamera(Platform::Camera* camera)
{
    _cam = Platform::Ref<Platform::Camera>(camera);
}

void CamPerspectiveInterpolator::OnEnable()
{
    _cam = Platform::Ref<Platform::Camera>(Platform::Camera::Main());
}

void CamPerspectiveInterpolator::Update()
{
    Apply();
}

void CamPerspectiveInterpolator::Apply()
{
    // Looks up the main camera again whenever the reference is empty.
    if (!_cam)
    {
        _cam = Platform::Ref<Platform::Camera>(Platform::Camera::Main());
    }
    Platform::Camera* camera = _cam.Get();
    if (camera == nullptr)
    {
        return;
    }
    const Platform::Vector3 p = camera->WorldToViewportPoint(transform().Position());
    float c = 0.0f;
    switch (_positionAxis)
    {
    case Axis::X:
        c = p.x;
        break;
    case Axis::Y:
        c = p.y;
        break;
    case Axis::Z:
        c = p.z;
        break;
    default:
        throw Tools::ArgumentOutOfRangeException("_positionAxis",
                                                 std::to_string(static_cast<int>(_positionAxis)),
                                                 "Specified argument was out of the range of valid values.");
    }
    // Zero is the screen centre. At 1920x1080 the right edge gives 0.5 * 1.778, about 0.889.
    const float x = (c - 0.5f) * (static_cast<float>(Platform::Screen::Width()) /
                                  static_cast<float>(Platform::Screen::Height()));

    const float angle = Interpolate(_r0, _r1, x);
    // A NaN angle leaves the previous rotation in place.
    if (!std::isnan(angle))
    {
        Platform::Vector3 euler = Platform::Vector3::Zero();
        switch (_rotationAxis)
        {
        case Axis::X:
            euler.x = angle;
            break;
        case Axis::Y:
            euler.y = angle;
            break;
        case Axis::Z:
            euler.z = angle;
            break;
        }
        transform().SetLocalRotation(Platform::Quaternion::Euler(euler));
    }
    // The absolute offset makes both sides shrink alike; 0.889 gives a scale of about 0.733 with
    // the defaults.
    const float scale = Interpolate(_s0, _s1, Platform::Mathf::Abs(x));
    // Results beyond 1 in size, or NaN, keep the previous scale.
    if (Platform::Mathf::Abs(scale) <= 1.0f)
    {
        transform().SetLocalScale(Platform::Vector3(scale, 1.0f, scale));
    }
}

} // namespace Vantrel::Core
