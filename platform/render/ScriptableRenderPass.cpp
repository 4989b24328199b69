/*
 * Supplies empty defaults for the optional pass hooks and the reset of a pass's target and clear
 * settings.
 */
#include "platform/render/ScriptableRenderPass.h"

namespace Vantrel::Platform
{

void ScriptableRenderPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {}

void ScriptableRenderPass::FrameCleanup(CommandBuffer&) {}

void ScriptableRenderPass::ResetTarget()
{
    // Keep these equal to the member initialisers, so that a reused pass starts like a new one.
    _colorAttachment = RenderTargetIdentifier::CameraTarget();
    _clear = false;
    _clearColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace Vantrel::Platform
