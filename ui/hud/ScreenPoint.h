#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::UI
{

// Where a place of the race shows on the screen-space HUD: the main camera's screen point of it (pixels,
// the depth as z), which is also the HUD's world position there; the origin when there is no main camera.
class ScreenPoint
{
public:
    static Platform::Vector3 Of(const Platform::Vector3& world);
};

} // namespace Vantrel::UI
