#pragma once

#include "platform/render/CommandBufferPool.h"
#include "platform/render/RenderPassEvent.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderer.h"
#include "platform/render/ScriptableRendererFeature.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class ScriptableRenderContext;

// The render features of a pipeline and the running of their passes over each camera's frame: BeginCamera
// asks every active feature to queue its passes, RunPassesUpTo runs the queued passes up to an event (the
// backend draws the scene between the events), EndCamera runs what is left, then every queued pass's frame
// cleanup, and ends the camera. The features are disposed when the pipeline goes.
class RenderPipeline
{
public:
    RenderPipeline() = default;
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;
    ~RenderPipeline();

    // Creates the feature (Create) and keeps it.
    ScriptableRendererFeature& AddFeature(std::unique_ptr<ScriptableRendererFeature> feature);
    const std::vector<std::unique_ptr<ScriptableRendererFeature>>& Features() const { return _features; }
    // The first feature of that name, or null.
    ScriptableRendererFeature* FindFeature(std::string_view name) const;

    void BeginCamera(ScriptableRenderContext& context, const RenderingData& renderingData);
    void RunPassesUpTo(ScriptableRenderContext& context, RenderPassEvent last);
    void EndCamera(ScriptableRenderContext& context);
    // One camera's whole frame of passes (headless and in tests).
    void RenderCamera(ScriptableRenderContext& context, const RenderingData& renderingData);

    // The passes queued for the current (or last) camera, in the order they run.
    const std::vector<ScriptableRenderPass*>& QueuedPasses() const { return _renderer.QueuedPasses(); }
    CommandBufferPool& Pool() { return _pool; }

    // Disposes every feature (once; the destructor does it otherwise).
    void Dispose();

private:
    void RunPass(ScriptableRenderContext& context, ScriptableRenderPass& pass);

    std::vector<std::unique_ptr<ScriptableRendererFeature>> _features;
    CommandBufferPool _pool;
    ScriptableRenderer _renderer;
    RenderingData _renderingData;
    std::size_t _nextPass = 0;
    bool _inCamera = false;
    bool _disposed = false;
};

} // namespace Vantrel::Platform
