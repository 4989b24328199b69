#pragma once

#include "platform/render/RenderCommand.h"
#include "platform/render/RenderTextureDescriptor.h"

namespace Vantrel::Platform
{

class ShaderGlobals;

// What carries out a camera's render commands: the GL backend in the window, a recording one headless and
// in tests. The context has already written a command's global values into the ShaderGlobals it passes.
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;

    // A camera's passes start; its colour target has this shape.
    virtual void BeginCamera(const RenderTextureDescriptor& cameraTarget) = 0;
    virtual void Execute(const RenderCommand& command, const ShaderGlobals& globals) = 0;
    // The camera's passes have run and cleaned up.
    virtual void EndCamera() = 0;
};

} // namespace Vantrel::Platform
