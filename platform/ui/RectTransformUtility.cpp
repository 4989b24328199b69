/*
 * Converts between screen points and points on a rectangle's plane. A query brings the rectangle
 * in step, picks the camera that counts for its canvas, casts a ray at the plane, then moves the
 * hit into local space; the containment test builds on the local query and that on the world
 * query. A false result leaves the output argument unwritten.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Vantrel::Platform
{

namespace
{
// Screen-space canvases lay out in screen pixels: ignore the camera for them.
const Camera* EffectiveCamera(const RectTransform& rect, const Camera* camera)
{
    // The nearest active canvas at or above the rectangle decides, through its root canvas. With
    // no such canvas the given camera stays in use.
    if (camera == nullptr)
    {
        return nullptr;
    }
    for (const RectTransform* r = &rect; r != nullptr; r = r->ParentRect())
    {
        const Canvas* canvas = r->Parts().canvas;
        if (canvas != nullptr && canvas->IsActive())
        {
            Canvas* root = const_cast<Canvas*>(canvas)->RootCanvas();
            return root->RenderMode() == RenderMode::WorldSpace ? camera : nullptr;
        }
    }
    return camera;
}
} // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint)
{
    if (camera != nullptr)
    {
        return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    }
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::Forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    if (camera == nullptr)
    {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    // Position and rotation are read below, so positions still pending in this rectangle and its
    // parents must be applied first.
    rect.Sync(true);
    const Camera* effective = EffectiveCamera(rect, camera);
    const Ray ray = ScreenPointToRay(effective, screenPoint);
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const Vector3 origin = rect.Position();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division would blow up.
    if (std::fabs(denominator) < 1e-6f)
    {
        return false;
    }
    const float distance = Vector3::Dot(origin - ray.origin, normal) / denominator;
    // Only a real camera has a behind. The ray without one starts at a fixed depth of -100, so a
    // rectangle behind that start gives a negative distance and still counts as hit.
    if (effective != nullptr && distance < 0.0f)
    {
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
    {
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
    {
        return false;
    }
    // Both the point and Rect are relative to the pivot, so they compare directly.
    return rect.Rect().Contains(local);
}

} // namespace Vantrel::Platform
