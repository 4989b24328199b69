#pragma once

namespace Vantrel::Platform
{
class RenderFeatureRegistry;
}

namespace Vantrel::RenderFeatures
{

// Registers the screen blur and grab features under the class names a pipeline asset gives them: "Blur",
// "GaussianblurRenderFeature" and "GrapPass".
void RegisterStandardRenderFeatures(Platform::RenderFeatureRegistry& registry);

} // namespace Vantrel::RenderFeatures
