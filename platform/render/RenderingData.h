#pragma once

#include "platform/render/RenderTextureDescriptor.h"

namespace Vantrel::Platform
{

class Camera;

// What the passes of one camera's frame know of it: the shape of its colour target (its scaled pixel size)
// and the camera itself (null for a camera made by a test or a tool).
struct RenderingData
{
    RenderTextureDescriptor CameraTargetDescriptor;
    const Camera* SourceCamera = nullptr;

    int ScaledPixelWidth() const { return CameraTargetDescriptor.Width; }
    int ScaledPixelHeight() const { return CameraTargetDescriptor.Height; }

    // A camera target of that size: 8-bit RGBA, a 24-bit depth buffer, one sample.
    static RenderingData ForSize(int width, int height, const Camera* camera = nullptr)
    {
        RenderingData data;
        data.CameraTargetDescriptor.Width = width;
        data.CameraTargetDescriptor.Height = height;
        data.CameraTargetDescriptor.DepthBufferBits = 24;
        data.SourceCamera = camera;
        return data;
    }
};

} // namespace Vantrel::Platform
