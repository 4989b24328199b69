/*
 * Looks the main camera up on every call instead of keeping it, so a camera change needs no
 * notice.
 */
#include "ui/hud/ScreenPoint.h"

#include "platform/render/Camera.h"

namespace Vantrel::UI
{

Platform::Vector3 ScreenPoint::Of(const Platform::Vector3& world)
{
    const Platform::Camera* camera = Platform::Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(world) : Platform::Vector3();
}

} // namespace Vantrel::UI
