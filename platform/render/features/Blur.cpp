/*
 * Blurs the camera's picture by drawing it back and forth between two smaller work textures.
 * ReadSettings fills the settings, Create builds a pass from them, and AddRenderPasses hands that
 * pass the camera's colour target and queues it. Configure must then set up the work textures
 * before Execute records the draws. The pass holds its own copies of the settings, so a change
 * takes effect only after Create runs again.
 */
#include "platform/render/features/Blur.h"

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

namespace
{

constexpr const char* kOffset = "_offset";

// Configure divides by this value, so 0 must not reach it. Create checks as well as ReadSettings
// because the settings are public and can be set without JSON.
void RequireDownsample(int downsample)
{
    if (downsample < 1)
    {
        throw std::invalid_argument("\"downsample\" must be at least 1 (is " + std::to_string(downsample) +
                                    ")");
    }
}

} // namespace

Blur::CustomRenderPass::CustomRenderPass(std::string profilerTag) : profilerTag(std::move(profilerTag)) {}

void Blur::CustomRenderPass::Configure(CommandBuffer& cmd,
                                       const RenderTextureDescriptor& cameraTextureDescriptor)
{
    // Integer division drops the remainder: 1920 x 1080 with a downsample of 4 gives 480 x 270.
    const int width = cameraTextureDescriptor.Width / downsample;
    const int height = cameraTextureDescriptor.Height / downsample;
    tmpId1 = Shader::PropertyToID("tmpBlurRT1");
    tmpId2 = Shader::PropertyToID("tmpBlurRT2");
    RenderTextureDescriptor descriptor;
    descriptor.Width = width;
    descriptor.Height = height;
    descriptor.DepthBufferBits = 0;
    descriptor.ColorFormat = TextureFormat::RGBA32;
    descriptor.MsaaSamples = 1;
    cmd.GetTemporaryRT(tmpId1, descriptor, FilterMode::Bilinear);
    cmd.GetTemporaryRT(tmpId2, descriptor, FilterMode::Bilinear);
    // Both identifiers are assigned again here because the swaps in Execute may have left them
    // exchanged.
    tmpRT1 = RenderTargetIdentifier::Temporary(tmpId1);
    tmpRT2 = RenderTargetIdentifier::Temporary(tmpId2);
    ConfigureTarget(tmpRT1);
    ConfigureTarget(tmpRT2);
}

void Blur::CustomRenderPass::Execute(ScriptableRenderContext& context, const RenderingData&)
{
    std::unique_ptr<CommandBuffer> cmd = context.Pool().Get(profilerTag);

    cmd->SetGlobalFloat(kOffset, 1.5f);
    cmd->Blit(source, tmpRT1, blurMaterial);
    // The first and last draws stand outside this loop. With passes = 4 it runs for i = 1 and 2,
    // and the four draws use offsets 1.5, 1.5, 2.5 and 3.5. With 1 or 2 passes it does not run,
    // which leaves two draws.
    for (int i = 1; i < passes - 1; ++i)
    {
        cmd->SetGlobalFloat(kOffset, static_cast<float>(i) + 0.5f);
        cmd->Blit(tmpRT1, tmpRT2, blurMaterial);
        // After the swap tmpRT1 names the newest picture again, which the next draw and the final
        // one read from.
        std::swap(tmpRT1, tmpRT2);
    }
    cmd->SetGlobalFloat(kOffset, static_cast<float>(passes) - 0.5f);
    if (copyToFramebuffer)
    {
        cmd->Blit(tmpRT1, source, blurMaterial);
    }
    else
    {
        cmd->Blit(tmpRT1, tmpRT2, blurMaterial);
        cmd->SetGlobalTexture(targetName, tmpRT2);
    }

    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    context.Pool().Release(std::move(cmd));
}

void Blur::CustomRenderPass::FrameCleanup(CommandBuffer&)
{
    // The two work targets end with the camera's rendering.
}

void Blur::ReadSettings(const nlohmann::json& json)
{
    // Reading into a copy keeps the current settings whole when a later field throws. Fields
    // absent from the JSON keep the value they had.
    BlurSettings read = settings;
    const FeatureSettingsReader reader(json);
    reader.ReadEvent("renderPassEvent", read.renderPassEvent);
    reader.ReadMaterial("blurMaterial", read.blurMaterial);
    reader.ReadInt("blurPasses", read.blurPasses);
    reader.ReadInt("downsample", read.downsample, 1);
    reader.ReadBool("copyToFramebuffer", read.copyToFramebuffer);
    reader.ReadName("targetName", read.targetName);
    settings = std::move(read);
}

void Blur::Create()
{
    // Checked first, so a bad value throws while the previous pass is still in place.
    RequireDownsample(settings.downsample);
    scriptablePass = std::make_unique<CustomRenderPass>("Blur");
    scriptablePass->blurMaterial = settings.blurMaterial;
    scriptablePass->passes = settings.blurPasses;
    scriptablePass->downsample = settings.downsample;
    scriptablePass->copyToFramebuffer = settings.copyToFramebuffer;
    scriptablePass->targetName = settings.targetName;
    scriptablePass->SetRenderPassEvent(settings.renderPassEvent);
}

void Blur::AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&)
{
    // There is no pass until Create has run, and then nothing is queued.
    if (scriptablePass == nullptr)
    {
        return;
    }
    // The source is set anew on each call, since it belongs to the renderer passed in. The
    // renderer gets a reference; the feature keeps ownership of the pass.
    scriptablePass->source = renderer.CameraColorTarget();
    renderer.EnqueuePass(*scriptablePass);
}

} // namespace Vantrel::RenderFeatures
