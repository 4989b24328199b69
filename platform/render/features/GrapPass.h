#pragma once

#include "platform/render/RenderPassEvent.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/ScriptableRenderPass.h"
#include "platform/render/ScriptableRendererFeature.h"
#include "platform/render/TextureFormat.h"

#include <memory>
#include <string>

namespace Vantrel::RenderFeatures
{

// Copies the camera's picture into a texture published as a global texture ("_GrapPassTexture").
class GrapPass final : public Platform::ScriptableRendererFeature
{
public:
    struct GrapPassSettings
    {
        Platform::RenderPassEvent renderPassEvent = Platform::RenderPassEvent::AfterRenderingTransparents;
        // Divides the camera size for the copy; at least 1.
        int downsample = 1;
        // Kept with the settings; the pass does not use it.
        bool copyToFramebuffer = false;
        std::string targetName = "_GrapPassTexture";
        Platform::TextureFormat rtFormat = Platform::TextureFormat::RGBA32;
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

        int downsample = 1;
        bool copyToFramebuffer = false;
        std::string targetName;
        Platform::TextureFormat rtFormat = Platform::TextureFormat::RGBA32;
        std::string profilerTag;
        int tmpId1 = 0;
        Platform::RenderTargetIdentifier tmpRT1;
        Platform::RenderTargetIdentifier source;
    };

    // Throws std::invalid_argument naming the field for settings out of range (downsample below 1).
    void ReadSettings(const nlohmann::json& settings) override;
    void Create() override;
    void AddRenderPasses(Platform::ScriptableRenderer& renderer,
                         const Platform::RenderingData& renderingData) override;

    GrapPassSettings settings;
    std::unique_ptr<CustomRenderPass> scriptablePass;
};

} // namespace Vantrel::RenderFeatures
