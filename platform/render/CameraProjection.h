#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

class Camera;

// A camera's projection onto a screen of a given pixel size rather than the current one: what a window of
// that size would show from the camera's place. A program without a window (a dedicated server) projects
// through a fixed reference screen this way, with the same results a window of that size gets.
class CameraProjection
{
public:
    // The camera's pose and lens over the whole screen of width x height pixels.
    CameraProjection(const Camera& camera, const Vector2& screenSize);

    const Vector2& ScreenSize() const { return _screen; }

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    // Screen points are pixels from the bottom-left corner, with z the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;

private:
    Vector3 _position;
    Quaternion _rotation = Quaternion::Identity();
    Vector2 _half;
    Vector2 _screen;
    bool _orthographic = false;
};

} // namespace Vantrel::Platform
