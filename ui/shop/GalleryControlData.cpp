/*
 * Moves the camera along its depth range and reads x and y off the depth it reaches.
 */
#include "ui/shop/GalleryControlData.h"

#include <algorithm>

namespace Vantrel::UI
{

Platform::Vector3 GalleryControlData::GetZoomedPosition(const Platform::Vector3& previous,
                                                        float zoomAmount) const
{
    const float nearZ = std::min(ZoomInLimit.z, ZoomOutLimit.z);
    const float farZ = std::max(ZoomInLimit.z, ZoomOutLimit.z);
    const float z = std::clamp(previous.z + zoomAmount, nearZ, farZ);
    const float range = ZoomOutLimit.z - ZoomInLimit.z;
    // Limits of equal depth would divide by zero; t then stays 0 and x and y are ZoomInLimit's.
    const float t = range != 0.0f ? std::clamp(1.0f - (z - ZoomInLimit.z) / range, 0.0f, 1.0f) : 0.0f;
    return {ZoomInLimit.x + (ZoomOutLimit.x - ZoomInLimit.x) * t,
            ZoomInLimit.y + (ZoomOutLimit.y - ZoomInLimit.y) * t, z};
}

} // namespace Vantrel::UI
