#pragma once

#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ShaderGlobals.h"

#include <memory>
#include <utility>

namespace Vantrel::RenderFeatures
{

// A pipeline of features rendering cameras into a recording backend, with the globals its passes publish.
struct FeatureFrame
{
    Platform::RecordingRenderBackend backend;
    Platform::ShaderGlobals globals;
    Platform::RenderPipeline pipeline;
    Platform::ScriptableRenderContext context{backend, globals, pipeline.Pool()};

    template <class F> F& Add(std::unique_ptr<F> feature)
    {
        F& added = *feature;
        pipeline.AddFeature(std::move(feature));
        return added;
    }

    // One camera's frame; the recording holds only this frame.
    void Render(int width, int height)
    {
        backend.Clear();
        pipeline.RenderCamera(context, Platform::RenderingData::ForSize(width, height));
    }
};

} // namespace Vantrel::RenderFeatures
