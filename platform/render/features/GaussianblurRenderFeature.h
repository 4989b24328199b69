#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/ScriptableRendererFeature.h"
#include "platform/render/features/GaussianblurRenderPass.h"

#include <memory>
#include <string>

namespace Vantrel::RenderFeatures
{

// A repeated two-pass Gaussian blur of the camera's picture at quarter size, published as a global texture
// ("_TransparentScreenBlurTexture"). Without a material set it makes one from the shader SHADER_NAME, and
// destroys its material when disposed.
class GaussianblurRenderFeature final : public Platform::ScriptableRendererFeature
{
public:
    static constexpr const char* SHADER_NAME = "Hidden/CustomRenderFeature/Gaussianblur";

    // Throws std::invalid_argument naming the field for settings of the wrong kind.
    void ReadSettings(const nlohmann::json& settings) override;
    void Create() override;
    void AddRenderPasses(Platform::ScriptableRenderer& renderer,
                         const Platform::RenderingData& renderingData) override;
    void Dispose(bool disposing) override;

    // The material the pass draws with (null before Create and after Dispose).
    const std::shared_ptr<Platform::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<Platform::Material> material) { _material = std::move(material); }
    GaussianblurRenderPass* RenderPass() const { return _renderPass.get(); }

    Platform::RenderPassEvent passEvent = Platform::RenderPassEvent::BeforeRenderingPostProcessing;
    int blurStep = 8;
    std::string global_texture_name = "_TransparentScreenBlurTexture";

private:
    std::unique_ptr<GaussianblurRenderPass> _renderPass;
    std::shared_ptr<Platform::Material> _material;
};

} // namespace Vantrel::RenderFeatures
