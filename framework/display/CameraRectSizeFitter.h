#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"

namespace Vantrel::Core
{

// Letterboxes or pillarboxes the camera of its own object to 16:9 when it is created.
class CameraRectSizeFitter : public Platform::Behaviour
{
public:
    static constexpr float kTargetAspect = 16.0f / 9.0f;

    // The viewport rectangle for a screen of that aspect, starting from `rect` (its other two values kept).
    static Platform::Rect FitRect(Platform::Rect rect, float screenAspect);

protected:
    void Awake() override;
};

} // namespace Vantrel::Core
