/*
 * Records a shrink, blur and enlargement of one camera image. Configure runs first and makes the
 * camera-sized result target, which it binds globally and sets to clear to opaque black. Execute
 * then makes the two smaller buffers, bounces the picture between them and writes it to that
 * target, and FrameCleanup releases all three. The destination set by the feature is, despite its
 * name, what the first blit reads from.
 */
#include "platform/render/features/GaussianblurRenderPass.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/CommandBufferPool.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"

#include <utility>

namespace Vantrel::RenderFeatures
{

using namespace Platform;

GaussianblurRenderPass::GaussianblurRenderPass(RenderPassEvent event, std::shared_ptr<Material> material)
    : _material(std::move(material)), _tempBuffer_1(RenderTargetIdentifier::Temporary(PROPERTY_TEMPBUFFER_1)),
      _tempBuffer_2(RenderTargetIdentifier::Temporary(PROPERTY_TEMPBUFFER_2)),
      _tempColorTarget(RenderTargetIdentifier::Temporary(Shader::PropertyToID(kTempColorTargetName)))
{
    SetRenderPassEvent(event);
}

void GaussianblurRenderPass::Configure(CommandBuffer& cmd,
                                       const RenderTextureDescriptor& cameraTextureDescriptor)
{
    RenderTextureDescriptor descriptor = cameraTextureDescriptor;
    descriptor.MsaaSamples = 1;
    descriptor.DepthBufferBits = 0;
    cmd.GetTemporaryRT(_tempColorTarget.PropertyId(), descriptor, FilterMode::Point);
    // The global name can change through the settings while the temporary target keeps its fixed
    // id, so shaders must sample whichever name is set here.
    cmd.SetGlobalTexture(global_texture_name, _tempColorTarget);
    ConfigureTarget(_tempColorTarget);
    ConfigureClear(true, Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void GaussianblurRenderPass::Execute(ScriptableRenderContext& context, const RenderingData& renderingData)
{
    std::unique_ptr<CommandBuffer> cmd = context.Pool().Get(PASS_TAG);

    RenderTextureDescriptor quarter;
    quarter.Width = static_cast<int>(static_cast<float>(renderingData.ScaledPixelWidth()) * 0.25f);
    quarter.Height = static_cast<int>(static_cast<float>(renderingData.ScaledPixelHeight()) * 0.25f);
    quarter.DepthBufferBits = 0;
    quarter.ColorFormat = TextureFormat::RGBA32;
    quarter.MsaaSamples = 1;
    cmd->GetTemporaryRT(PROPERTY_TEMPBUFFER_1, quarter, FilterMode::Bilinear);
    cmd->GetTemporaryRT(PROPERTY_TEMPBUFFER_2, quarter, FilterMode::Bilinear);

    cmd->Blit(_destination, _tempBuffer_1, _material, 0);
    cmd->Blit(_tempBuffer_1, _tempBuffer_2, _material, 1);
    // One pair of draws has already run, so a blurStep of 8 loops 7 times, and 0 or less still
    // leaves that first pair.
    for (int i = 0; i < blurStep - 1; ++i)
    {
        cmd->Blit(_tempBuffer_2, _tempBuffer_1, _material, 0);
        cmd->Blit(_tempBuffer_1, _tempBuffer_2, _material, 1);
    }
    // Each pair ends in _tempBuffer_2, so the result is read from there whatever the step count.
    cmd->Blit(_tempBuffer_2, _tempColorTarget);

    context.ExecuteCommandBuffer(*cmd);
    context.Pool().Release(std::move(cmd));
}

void GaussianblurRenderPass::FrameCleanup(CommandBuffer& cmd)
{
    cmd.ReleaseTemporaryRT(PROPERTY_TEMPBUFFER_1);
    cmd.ReleaseTemporaryRT(PROPERTY_TEMPBUFFER_2);
    cmd.ReleaseTemporaryRT(_tempColorTarget.PropertyId());
}

} // namespace Vantrel::RenderFeatures
