// Planning and recording one camera frame of the three screen features (the blur at 3 passes, the Gaussian
// blur at 8 steps, the grab): the features queue their passes, the passes make their targets and record
// their commands, the context publishes the globals and hands each command to a backend that only counts
// them (the GPU's work is not measured). Target: under 10 us a frame. Headless: no display needed.

#include "platform/render/IRenderBackend.h"
#include "platform/render/Material.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/features/Blur.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/features/GrapPass.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace Vantrel::Platform;
using namespace Vantrel::RenderFeatures;

namespace
{

class CountingBackend final : public IRenderBackend
{
public:
    void BeginCamera(const RenderTextureDescriptor&) override {}
    void Execute(const RenderCommand& command, const ShaderGlobals&) override
    {
        ++commands;
        benchmark::DoNotOptimize(command.Kind);
    }
    void EndCamera() override {}

    std::int64_t commands = 0;
};

void AddThreeFeatures(RenderPipeline& pipeline)
{
    auto blur = std::make_unique<Blur>();
    blur->settings.blurMaterial = std::make_shared<Material>("Hidden/ScreenBlur");
    blur->settings.blurPasses = 3;
    blur->settings.downsample = 2;
    pipeline.AddFeature(std::move(blur));
    pipeline.AddFeature(std::make_unique<GaussianblurRenderFeature>());
    auto grab = std::make_unique<GrapPass>();
    grab->settings.targetName = "_GrapPassTexture";
    pipeline.AddFeature(std::move(grab));
}

void BM_PlanAndRecordThreeScreenFeatures(benchmark::State& state)
{
    RenderPipeline pipeline;
    AddThreeFeatures(pipeline);
    CountingBackend backend;
    ShaderGlobals globals;
    ScriptableRenderContext context(backend, globals, pipeline.Pool());
    const RenderingData frame = RenderingData::ForSize(1280, 720);
    for (auto _ : state)
    {
        pipeline.RenderCamera(context, frame);
    }
    state.counters["commands/frame"] =
        static_cast<double>(backend.commands) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanAndRecordThreeScreenFeatures)->Unit(benchmark::kMicrosecond);

// The same frame into the headless recording backend (its record cleared each frame, as a test reads it).
void BM_PlanAndRecordThreeScreenFeaturesIntoTheRecording(benchmark::State& state)
{
    RenderPipeline pipeline;
    AddThreeFeatures(pipeline);
    RecordingRenderBackend backend;
    ShaderGlobals globals;
    ScriptableRenderContext context(backend, globals, pipeline.Pool());
    const RenderingData frame = RenderingData::ForSize(1280, 720);
    for (auto _ : state)
    {
        backend.Clear();
        pipeline.RenderCamera(context, frame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanAndRecordThreeScreenFeaturesIntoTheRecording)->Unit(benchmark::kMicrosecond);

} // namespace
