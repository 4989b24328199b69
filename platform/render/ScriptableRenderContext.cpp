/*
 * Replays a command list in recorded order, keeping the shared globals in step with it.
 */
#include "platform/render/ScriptableRenderContext.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/ShaderGlobals.h"

namespace Vantrel::Platform
{

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer)
{
    for (const RenderCommand& command : buffer.Commands())
    {
        if (command.Kind == RenderCommandKind::SetGlobalFloat)
        {
            _globals.SetFloat(command.Name, command.Value);
        }
        else if (command.Kind == RenderCommandKind::SetGlobalTexture)
        {
            _globals.SetTexture(command.Name, command.Target);
        }
        // Runs after the global is written, so the backend sees the new value with the very
        // command that sets it. Set commands are forwarded too.
        _backend.Execute(command, _globals);
    }
}

} // namespace Vantrel::Platform
