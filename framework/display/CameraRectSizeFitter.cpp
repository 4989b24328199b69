/*
 * Computes a centred 16:9 viewport and applies it to the camera once, in Awake, so later screen
 * size changes are not followed.
 */
#include "framework/display/CameraRectSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Vantrel::Core
{

Platform::Rect CameraRectSizeFitter::FitRect(Platform::Rect rect, float screenAspect)
{
    if (screenAspect > kTargetAspect)
    {
        // Wider than 16:9: bars left and right.
        rect.width = kTargetAspect / screenAspect;
        // At an aspect of 2.0 the width is about 0.889 and x about 0.056.
        rect.x = (1.0f - kTargetAspect / screenAspect) / 2.0f;
    }
    else
    {
        // Narrower: bars above and below.
        rect.height = screenAspect / kTargetAspect;
        // At 4:3 the height is 0.75 and y is 0.125; exactly 16:9 gives 1 and 0.
        rect.y = (1.0f - screenAspect / kTargetAspect) / 2.0f;
    }
    return rect;
}

void CameraRectSizeFitter::Awake()
{
    Platform::Camera* camera = gameObject().GetComponent<Platform::Camera>();
    if (camera == nullptr)
    {
        return;
    }
    const float aspect =
        static_cast<float>(Platform::Screen::Width()) / static_cast<float>(Platform::Screen::Height());
    camera->SetRect(FitRect(camera->Rect(), aspect));
}

} // namespace Vantrel::Core
