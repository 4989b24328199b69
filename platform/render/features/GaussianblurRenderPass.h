#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/ScriptableRenderPass.h"
#include "platform/render/Shader.h"

#include <memory>
#include <string>

namespace Vantrel::RenderFeatures
{

// The Gaussian blur's pass: the camera's picture blurred blurStep times at quarter size, ping-ponging
// between two buffers through the material's two passes, then copied into a target published as a global
// texture. blurStep repetitions make 2 * blurStep draws and one copy.
class GaussianblurRenderPass final : public Platform::ScriptableRenderPass
{
public:
    static constexpr const char* PASS_TAG = "GaussianblurRenderPass";
    static constexpr int PROPERTY_TEMPBUFFER_1 = Platform::Shader::PropertyToID("_TempBuffer_1");
    static constexpr int PROPERTY_TEMPBUFFER_2 = Platform::Shader::PropertyToID("_TempBuffer_2");
    // The name of the target the result is copied into, fixed when the pass is made.
    static constexpr const char* kTempColorTargetName = "_TransparentScreenBlurTexture";

    GaussianblurRenderPass(Platform::RenderPassEvent event, std::shared_ptr<Platform::Material> material);

    void Setup(Platform::RenderTargetIdentifier destination) { _destination = destination; }
    void SetDestination(Platform::RenderTargetIdentifier destination) { _destination = destination; }
    // The material is gone (its feature destroyed it): the pass draws without one.
    void ForgetMaterial() { _material.reset(); }

    void Configure(Platform::CommandBuffer& cmd,
                   const Platform::RenderTextureDescriptor& cameraTextureDescriptor) override;
    void Execute(Platform::ScriptableRenderContext& context,
                 const Platform::RenderingData& renderingData) override;
    void FrameCleanup(Platform::CommandBuffer& cmd) override;

    int blurStep = 8;
    std::string global_texture_name = "_TransparentScreenBlurTexture";

private:
    std::shared_ptr<Platform::Material> _material;
    Platform::RenderTargetIdentifier _destination;
    Platform::RenderTargetIdentifier _tempBuffer_1;
    Platform::RenderTargetIdentifier _tempBuffer_2;
    Platform::RenderTargetIdentifier _tempColorTarget;
};

} // namespace Vantrel::RenderFeatures
