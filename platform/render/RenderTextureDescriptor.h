#pragma once

#include "platform/render/TextureFormat.h"

namespace Vantrel::Platform
{

// The shape of an off-screen colour target: its pixel size, depth buffer bits (0: none), colour format and
// samples per pixel.
struct RenderTextureDescriptor
{
    int Width = 0;
    int Height = 0;
    int DepthBufferBits = 0;
    TextureFormat ColorFormat = TextureFormat::RGBA32;
    int MsaaSamples = 1;

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

} // namespace Vantrel::Platform
