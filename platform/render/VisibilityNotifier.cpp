/*
 * Projects a sphere around the object into each camera's view and turns the result into visible
 * and invisible reports. Check compares the new answer with the stored one and calls a callback
 * when they differ; OnDisable closes an open visible state.
 */
#include "platform/render/VisibilityNotifier.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Vantrel::Platform
{

bool VisibilityNotifier::IsSeenBy(const Camera& camera) const
{
    const Vector3 position = transform().Position();
    const Vector3 viewport = camera.WorldToViewportPoint(position);
    // The radius widens the depth range at both ends: with a near plane of 0.3 and a radius of 1,
    // depths down to -0.7 pass.
    if (viewport.z < camera.NearClipPlane() - _radius || viewport.z > camera.FarClipPlane() + _radius)
    {
        return false;
    }
    // The sphere's radius on the view at its distance, as a share of the view's width and height.
    const Vector3 side = camera.WorldToViewportPoint(position + camera.transform().Right() * _radius);
    const Vector3 up = camera.WorldToViewportPoint(position + camera.transform().Up() * _radius);
    const float marginX = std::abs(side.x - viewport.x);
    const float marginY = std::abs(up.y - viewport.y);
    if (viewport.z <= 0.0f)
    {
        return true; // the camera stands inside the sphere
    }
    // The view spans 0 to 1 on both axes, so a marginX of 0.1 accepts centres from -0.1 to 1.1.
    return viewport.x >= -marginX && viewport.x <= 1.0f + marginX && viewport.y >= -marginY &&
           viewport.y <= 1.0f + marginY;
}

bool VisibilityNotifier::SeenByAnyCamera() const
{
    const Renderer* renderer = GetComponent<Renderer>();
    if (renderer == nullptr || !renderer->Enabled() || !gameObject().ActiveInHierarchy())
    {
        return false;
    }
    for (const Camera* camera : Camera::AllCameras())
    {
        if (IsSeenBy(*camera))
        {
            return true;
        }
    }
    return false;
}

void VisibilityNotifier::Check()
{
    const bool visible = SeenByAnyCamera();
    // _visible starts false, so without _checked an object hidden at the first check would go
    // unreported.
    if (_checked && visible == _visible)
    {
        return;
    }
    // The state is stored before the callback runs, so a callback that asks IsVisible gets the new
    // answer.
    _checked = true;
    _visible = visible;
    const std::function<void()>& report = visible ? OnBecameVisible : OnBecameInvisible;
    if (report)
    {
        report();
    }
}

void VisibilityNotifier::OnDisable()
{
    // _checked stays set, so after enabling again the next report comes only once the object is
    // seen.
    if (_visible)
    {
        _visible = false;
        if (OnBecameInvisible)
        {
            OnBecameInvisible();
        }
    }
}

} // namespace Vantrel::Platform
