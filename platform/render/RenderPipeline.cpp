/*
 * Drives the passes of its features through a camera's frame. BeginCamera fills and sorts the
 * queue, RunPassesUpTo and EndCamera move _nextPass along it so that a pass runs once per camera,
 * and EndCamera closes with the cleanup. Each pass goes through RunPass, which takes its command
 * buffer from the pool and gives it back.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ScriptableRenderPass.h"

#include <stdexcept>
#include <utility>

namespace Vantrel::Platform
{

RenderPipeline::~RenderPipeline()
{
    Dispose();
}

ScriptableRendererFeature& RenderPipeline::AddFeature(std::unique_ptr<ScriptableRendererFeature> feature)
{
    if (feature == nullptr)
    {
        throw std::invalid_argument("RenderPipeline::AddFeature: no feature");
    }
    // Create runs before the feature is stored, so if it throws, the pipeline is unchanged.
    feature->Create();
    _features.push_back(std::move(feature));
    return *_features.back();
}

ScriptableRendererFeature* RenderPipeline::FindFeature(std::string_view name) const
{
    for (const auto& feature : _features)
    {
        if (feature->Name() == name)
        {
            return feature.get();
        }
    }
    return nullptr;
}

void RenderPipeline::BeginCamera(ScriptableRenderContext& context, const RenderingData& renderingData)
{
    if (_inCamera)
    {
        // The open camera is finished first, while _renderingData still holds its own data and the
        // queue its passes.
        EndCamera(context);
    }
    _renderingData = renderingData;
    _renderer.ClearQueue();
    _nextPass = 0;
    _inCamera = true;
    context.Backend().BeginCamera(renderingData.CameraTargetDescriptor);
    // A disposed pipeline still opens the camera on the backend, so that EndCamera has one to
    // close, but queues no passes.
    if (_disposed)
    {
        return;
    }
    for (const auto& feature : _features)
    {
        if (feature->IsActive())
        {
            feature->AddRenderPasses(_renderer, _renderingData);
        }
    }
    _renderer.SortQueue();
}

void RenderPipeline::RunPass(ScriptableRenderContext& context, ScriptableRenderPass& pass)
{
    std::unique_ptr<CommandBuffer> cmd = _pool.Get("Configure");
    pass.ResetTarget();
    pass.Configure(*cmd, _renderingData.CameraTargetDescriptor);
    if (pass.ClearsTarget())
    {
        // The clear goes in behind the commands of Configure, so it can clear a target that
        // Configure has just made. Both are executed before the pass itself.
        cmd->ClearRenderTarget(pass.ColorAttachment(), pass.ClearColor());
    }
    context.ExecuteCommandBuffer(*cmd);
    _pool.Release(std::move(cmd));
    pass.Execute(context, _renderingData);
}

void RenderPipeline::RunPassesUpTo(ScriptableRenderContext& context, RenderPassEvent last)
{
    const auto& queue = _renderer.QueuedPasses();
    // The bound is inclusive: with passes at 300, 500 and 600, running up to 500 runs the first
    // two and leaves the third for a later call or EndCamera.
    while (_inCamera && _nextPass < queue.size() &&
           static_cast<int>(queue[_nextPass]->Event()) <= static_cast<int>(last))
    {
        RunPass(context, *queue[_nextPass++]);
    }
}

void RenderPipeline::EndCamera(ScriptableRenderContext& context)
{
    if (!_inCamera)
    {
        return;
    }
    const auto& queue = _renderer.QueuedPasses();
    while (_nextPass < queue.size())
    {
        RunPass(context, *queue[_nextPass++]);
    }
    std::unique_ptr<CommandBuffer> cmd = _pool.Get("FrameCleanup");
    // Cleanup waits until all passes have run, since a later pass may read what an earlier one
    // made. The queue is kept afterwards, so QueuedPasses still answers for this camera.
    for (ScriptableRenderPass* pass : queue)
    {
        pass->FrameCleanup(*cmd);
    }
    context.ExecuteCommandBuffer(*cmd);
    _pool.Release(std::move(cmd));
    _inCamera = false;
    context.Backend().EndCamera();
}

void RenderPipeline::RenderCamera(ScriptableRenderContext& context, const RenderingData& renderingData)
{
    BeginCamera(context, renderingData);
    EndCamera(context);
}

void RenderPipeline::Dispose()
{
    if (_disposed)
    {
        return;
    }
    // Set before the features are disposed, so a nested call returns at once. The queue of bare
    // pass pointers is emptied first too. The feature objects themselves live on until the
    // pipeline is destroyed.
    _disposed = true;
    _renderer.ClearQueue();
    _nextPass = 0;
    for (const auto& feature : _features)
    {
        feature->Dispose(true);
    }
}

} // namespace Vantrel::Platform
