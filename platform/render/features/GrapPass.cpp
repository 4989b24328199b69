/*
 * Grabs the camera's colour target into a texture of its size or smaller and binds it globally for
 * later draws. Create copies the settings into a fresh pass, and AddRenderPasses hands that pass
 * the current camera target and queues it. Configure must run before Execute, as it makes the
 * temporary target that Execute blits into. Settings changed after Create reach the pass only
 * through another Create.
 */
#include "platform/render/features/GrapPass.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/CommandBufferPool.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ScriptableRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/features/FeatureSettingsReader.h"

#include <stdexcept>
#include <utility>

namespace Vantrel::RenderFeatures
{

using namespace Platform;

GrapPass::CustomRenderPass::CustomRenderPass(std::string profilerTag) : profilerTag(std::move(profilerTag)) {}

void GrapPass::CustomRenderPass::Configure(CommandBuffer& cmd,
                                           const RenderTextureDescriptor& cameraTextureDescriptor)
{
    tmpId1 = Shader::PropertyToID("tmpBlurRT1");
    RenderTextureDescriptor descriptor;
    // Integer division rounds down: a camera 1366 wide at a downsample of 4 gives 341. Zero would
    // be a division by zero, which the check in Create keeps out.
    descriptor.Width = cameraTextureDescriptor.Width / downsample;
    descriptor.Height = cameraTextureDescriptor.Height / downsample;
    descriptor.DepthBufferBits = 0;
    descriptor.ColorFormat = rtFormat;
    descriptor.MsaaSamples = 1;
    cmd.GetTemporaryRT(tmpId1, descriptor, FilterMode::Bilinear);
    tmpRT1 = RenderTargetIdentifier::Temporary(tmpId1);
    ConfigureTarget(tmpRT1);
}

void GrapPass::CustomRenderPass::Execute(ScriptableRenderContext& context, const RenderingData&)
{
    std::unique_ptr<CommandBuffer> cmd = context.Pool().Get(profilerTag);
    cmd->Blit(source, tmpRT1);
    // Recorded after the blit, so draws that sample the global name find the copy already filled.
    cmd->SetGlobalTexture(targetName, tmpRT1);
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    context.Pool().Release(std::move(cmd));
}

void GrapPass::CustomRenderPass::FrameCleanup(CommandBuffer&)
{
    // The copy ends with the camera's rendering.
}

void GrapPass::ReadSettings(const nlohmann::json& json)
{
    // Fields land in a copy that replaces settings only once every read has succeeded, so a throw
    // changes nothing.
    GrapPassSettings read = settings;
    const FeatureSettingsReader reader(json);
    reader.ReadEvent("renderPassEvent", read.renderPassEvent);
    reader.ReadInt("downsample", read.downsample, 1);
    reader.ReadBool("copyToFramebuffer", read.copyToFramebuffer);
    reader.ReadName("targetName", read.targetName);
    reader.ReadFormat("rtFormat", read.rtFormat);
    settings = std::move(read);
}

void GrapPass::Create()
{
    // settings is public, so a value assigned directly, without the minimum ReadSettings applies,
    // is caught here before it reaches the division in Configure.
    if (settings.downsample < 1)
    {
        throw std::invalid_argument("\"downsample\" must be at least 1 (is " +
                                    std::to_string(settings.downsample) + ")");
    }
    scriptablePass = std::make_unique<CustomRenderPass>("GrapPass");
    scriptablePass->downsample = settings.downsample;
    scriptablePass->copyToFramebuffer = settings.copyToFramebuffer;
    scriptablePass->targetName = settings.targetName;
    scriptablePass->rtFormat = settings.rtFormat;
    scriptablePass->SetRenderPassEvent(settings.renderPassEvent);
}

void GrapPass::AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&)
{
    if (scriptablePass == nullptr)
    {
        return;
    }
    scriptablePass->source = renderer.CameraColorTarget();
    renderer.EnqueuePass(*scriptablePass);
}

} // namespace Vantrel::RenderFeatures
