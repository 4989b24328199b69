#include "platform/render/GraphicsSettings.h"

#include "platform/engine/Engine.h"

#include <utility>

namespace Vantrel::Platform
{

GraphicsSettings& GraphicsSettings::Of(Engine& engine)
{
    return engine.Services().GetOr<GraphicsSettings>([] { return std::make_unique<GraphicsSettings>(); });
}

GraphicsSettings* GraphicsSettings::Find(Engine& engine)
{
    return engine.Services().Find<GraphicsSettings>();
}

void GraphicsSettings::SetRenderPipeline(std::unique_ptr<RenderPipeline> pipeline,
                                         std::vector<std::string> errors)
{
    _pipeline = std::move(pipeline);
    _errors = std::move(errors);
}

} // namespace Vantrel::Platform
