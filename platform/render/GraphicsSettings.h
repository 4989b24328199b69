#pragma once

#include "platform/render/RenderPipeline.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The engine's render pipeline, made from the pipeline asset at start-up, and the errors its asset gave
// (features left off). Without one, cameras run no passes.
class GraphicsSettings
{
public:
    // The engine's settings, made on first use.
    static GraphicsSettings& Of(Engine& engine);
    // The engine's settings, or null when none were made.
    static GraphicsSettings* Find(Engine& engine);

    RenderPipeline* CurrentPipeline() const { return _pipeline.get(); }
    // Replaces the pipeline (the old one is disposed).
    void SetRenderPipeline(std::unique_ptr<RenderPipeline> pipeline, std::vector<std::string> errors = {});
    const std::vector<std::string>& PipelineErrors() const { return _errors; }

private:
    std::unique_ptr<RenderPipeline> _pipeline;
    std::vector<std::string> _errors;
};

} // namespace Vantrel::Platform
