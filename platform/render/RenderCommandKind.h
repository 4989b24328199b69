#pragma once

namespace Vantrel::Platform
{

// What a recorded render command does (see RenderCommand).
enum class RenderCommandKind
{
    GetTemporaryTarget,
    ReleaseTemporaryTarget,
    SetGlobalFloat,
    SetGlobalTexture,
    // A draw of the source into the destination through a material pass, or a plain copy without one.
    Blit,
    ClearTarget,
};

} // namespace Vantrel::Platform
