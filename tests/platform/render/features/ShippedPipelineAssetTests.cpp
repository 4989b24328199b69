/*
 * Loads the pipeline asset from the content directory, builds it with the standard features and
 * renders one camera into a recording backend. Each texture the frame publishes is then searched
 * for by name in the other JSON content, so a pass whose result no content names fails the test.
 */
#include "FeatureFrame.h"

#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/features/StandardRenderFeatures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vantrel::RenderFeatures
{
namespace
{

namespace fs = std::filesystem;

// Whether a shipped content file other than the pipeline asset names the texture (a material or prefab that
// samples it).
bool ShippedContentNames(const std::string& texture)
{
    const fs::path root = VANTREL_CONTENT_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        // The pipeline asset is skipped because a texture name set there would match itself, and
        // the search would prove nothing.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            entry.path() == root / "render" / "pipeline.json")
        {
            continue;
        }
        std::ifstream file(entry.path());
        std::ostringstream text;
        text << file.rdbuf();
        // The quotes make the match cover a whole JSON string: "_Blur" is not found inside
        // "_BlurTexture".
        if (text.str().find("\"" + texture + "\"") != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

TEST(ShippedPipelineAssetTest, ReadsWholeAndRunsOnlyPassesWhoseTexturesTheContentSamples)
{
    const auto asset =
        Platform::RenderPipelineAsset::Load(fs::path(VANTREL_CONTENT_DIR) / "render" / "pipeline.json");
    Platform::RenderFeatureRegistry registry;
    RegisterStandardRenderFeatures(registry);
    std::vector<std::string> errors;
    // Only the backend and globals are used from this helper; the context below is built on the
    // pool of the asset's own pipeline.
    FeatureFrame frame;
    for (const Platform::RenderFeatureEntry& entry : asset.Features())
    {
        EXPECT_TRUE(registry.Has(entry.ClassName)) << entry.ClassName;
    }
    const auto pipeline = asset.CreatePipeline(registry, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A feature refused while reading would be missing from the pipeline, so the counts would
    // differ.
    EXPECT_EQ(pipeline->Features().size(), asset.Features().size()) << "every shipped feature reads";

    Platform::ScriptableRenderContext context(frame.backend, frame.globals, pipeline->Pool());
    pipeline->RenderCamera(context, Platform::RenderingData::ForSize(1280, 720));
    for (const Platform::RenderCommand& published :
         frame.backend.CommandsOf(Platform::RenderCommandKind::SetGlobalTexture))
    {
        EXPECT_TRUE(ShippedContentNames(published.Name))
            << "a shipped pass publishes " << published.Name << ", which nothing shipped samples";
    }
    EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
}

} // namespace
} // namespace Vantrel::RenderFeatures
