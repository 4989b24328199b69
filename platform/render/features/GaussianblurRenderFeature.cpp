/*
 * Turns asset settings into a blur pass and queues it for the camera. ReadSettings comes first,
 * then Create builds the pass from the event and material held at that moment. AddRenderPasses
 * copies blurStep and the texture name into the pass on each call, so those may change later,
 * while a new passEvent needs another Create.
 */
#include "platform/render/features/GaussianblurRenderFeature.h"

#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderer.h"
#include "platform/render/features/FeatureSettingsReader.h"

namespace Vantrel::RenderFeatures
{

using namespace Platform;

void GaussianblurRenderFeature::ReadSettings(const nlohmann::json& json)
{
    const FeatureSettingsReader reader(json);
    // Reads go into copies, so a throw from any field leaves the feature as it was.
    RenderPassEvent event = passEvent;
    int step = blurStep;
    std::string name = global_texture_name;
    std::shared_ptr<Platform::Material> material = _material;
    reader.ReadEvent("passEvent", event);
    reader.ReadInt("blurStep", step);
    reader.ReadName("global_texture_name", name);
    reader.ReadMaterial("_material", material);
    passEvent = event;
    blurStep = step;
    global_texture_name = std::move(name);
    _material = std::move(material);
}

void GaussianblurRenderFeature::Create()
{
    if (_material == nullptr)
    {
        _material = std::make_shared<Platform::Material>(SHADER_NAME);
    }
    _renderPass = std::make_unique<GaussianblurRenderPass>(passEvent, _material);
}

void GaussianblurRenderFeature::AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&)
{
    if (_renderPass == nullptr)
    {
        return;
    }
    _renderPass->blurStep = blurStep;
    _renderPass->global_texture_name = global_texture_name;
    _renderPass->SetDestination(renderer.CameraColorTarget());
    renderer.EnqueuePass(*_renderPass);
}

void GaussianblurRenderFeature::Dispose(bool disposing)
{
    if (disposing && _material != nullptr)
    {
        _material.reset();
        // The pass shares ownership of the material, which would outlive the reset above if the
        // pass kept its pointer.
        if (_renderPass != nullptr)
        {
            _renderPass->ForgetMaterial();
        }
    }
}

} // namespace Vantrel::RenderFeatures
