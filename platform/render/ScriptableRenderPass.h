#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/RenderTextureDescriptor.h"

namespace Vantrel::Platform
{

class CommandBuffer;
class ScriptableRenderContext;
struct RenderingData;

// One pass over a camera's picture, queued by a render feature for a frame. The pipeline runs it at its
// event: Configure (make its work targets; its render target and clear), then Execute (record and run its
// commands); once the camera is done, FrameCleanup (release what it made).
class ScriptableRenderPass
{
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent Event() const { return _event; }
    void SetRenderPassEvent(RenderPassEvent event) { _event = event; }

    virtual void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& cameraTextureDescriptor);
    virtual void Execute(ScriptableRenderContext& context, const RenderingData& renderingData) = 0;
    virtual void FrameCleanup(CommandBuffer& cmd);

    // The target the pass renders into (the camera's colour target unless configured) and whether it is
    // cleared, and to what, before the pass runs. The pipeline resets both before each Configure.
    RenderTargetIdentifier ColorAttachment() const { return _colorAttachment; }
    bool ClearsTarget() const { return _clear; }
    const Color& ClearColor() const { return _clearColor; }
    void ResetTarget();

protected:
    void ConfigureTarget(RenderTargetIdentifier target) { _colorAttachment = target; }
    void ConfigureClear(bool clear, const Color& color)
    {
        _clear = clear;
        _clearColor = color;
    }

private:
    RenderPassEvent _event = RenderPassEvent::AfterRenderingOpaques;
    RenderTargetIdentifier _colorAttachment = RenderTargetIdentifier::CameraTarget();
    bool _clear = false;
    Color _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Vantrel::Platform
