#pragma once

#include "platform/render/RenderFeatureEntry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class RenderFeatureRegistry;
class RenderPipeline;

// The render pipeline's asset: which render features it runs, in order, whether each is on and its settings:
//   {"features": [{"class": "GrapPass", "name": "Screen grab", "active": true,
//                  "settings": {"renderPassEvent": "AfterRenderingTransparents", "downsample": 1}}]}
// "name" defaults to the class, "active" to true, "settings" to the class's defaults.
class RenderPipelineAsset
{
public:
    // Throws std::invalid_argument for text that is no such document.
    static RenderPipelineAsset Parse(std::string_view text);
    // Throws std::runtime_error for a file that does not read, std::invalid_argument as Parse.
    static RenderPipelineAsset Load(const std::filesystem::path& path);

    const std::vector<RenderFeatureEntry>& Features() const { return _features; }

    // A pipeline of the asset's features: each of a registered class whose settings read, created and on or
    // off as the asset says. A feature of an unknown class or with settings out of range is left out (it
    // stays off) and an error naming it and the reason is added to errors and logged.
    std::unique_ptr<RenderPipeline> CreatePipeline(const RenderFeatureRegistry& registry,
                                                   std::vector<std::string>& errors) const;

private:
    std::vector<RenderFeatureEntry> _features;
};

} // namespace Vantrel::Platform
