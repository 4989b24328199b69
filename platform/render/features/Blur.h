#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/ScriptableRenderPass.h"
#include "platform/render/ScriptableRendererFeature.h"

#include <memory>
#include <string>

namespace Vantrel::RenderFeatures
{

// A multi-pass blur of the camera's picture whose sampling offset ("_offset") grows with each pass. It
// publishes the result as a global texture ("_TransparentScreenBlurTexture") or, with copyToFramebuffer,
// writes it back into the camera's picture. It draws max(blurPasses, 2) times.
class Blur final : public Platform::ScriptableRendererFeature
{
public:
    struct BlurSettings
    {
        Platform::RenderPassEvent renderPassEvent = Platform::RenderPassEvent::AfterRenderingTransparents;
        std::shared_ptr<Platform::Material> blurMaterial;
        int blurPasses = 1;
        // Divides the camera size for the work textures; at least 1.
        int downsample = 1;
        bool copyToFramebuffer = false;
        std::string targetName = "_TransparentScreenBlurTexture";
    };

    class CustomRenderPass final : public Platform::ScriptableRenderPass
    {
    public:
        explicit CustomRenderPass(std::string profilerTag);

        void Setup(Platform::RenderTargetIdentifier source) { this->source = source; }
        void Configure(Platform::CommandBuffer& cmd,
                       const Platform::RenderTextureDescriptor& cameraTextureDescriptor) override;
        void Execute(Platform::ScriptableRenderContext& context,
                     const Platform::RenderingData& renderingData) override;
        void FrameCleanup(Platform::CommandBuffer& cmd) override;

        std::shared_ptr<Platform::Material> blurMaterial;
        int passes = 1;
        int downsample = 1;
        bool copyToFramebuffer = false;
        std::string targetName;
        std::string profilerTag;
        int tmpId1 = 0;
        int tmpId2 = 0;
        Platform::RenderTargetIdentifier tmpRT1;
        Platform::RenderTargetIdentifier tmpRT2;
        Platform::RenderTargetIdentifier source;
    };

    // Throws std::invalid_argument naming the field for settings out of range (downsample below 1).
    void ReadSettings(const nlohmann::json& settings) override;
    void Create() override;
    void AddRenderPasses(Platform::ScriptableRenderer& renderer,
                         const Platform::RenderingData& renderingData) override;

    BlurSettings settings;
    std::unique_ptr<CustomRenderPass> scriptablePass;
};

} // namespace Vantrel::RenderFeatures
