#pragma once

namespace Vantrel::Platform
{

// Where in a camera's frame a render pass runs, in frame order. Passes of one event run in the order they
// were queued.
enum class RenderPassEvent
{
    BeforeRenderingOpaques = 200,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

} // namespace Vantrel::Platform
