/*
 * The names are string literals separate from the C++ identifiers, so renaming a class leaves
 * lookup by name intact, while changing a literal breaks assets that refer to it.
 */
#include "platform/render/features/StandardRenderFeatures.h"

#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/features/Blur.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/features/GrapPass.h"

namespace Vantrel::RenderFeatures
{

void RegisterStandardRenderFeatures(Platform::RenderFeatureRegistry& registry)
{
    registry.Register<Blur>("Blur");
    registry.Register<GaussianblurRenderFeature>("GaussianblurRenderFeature");
    registry.Register<GrapPass>("GrapPass");
}

} // namespace Vantrel::RenderFeatures
