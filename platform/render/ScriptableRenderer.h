#pragma once

#include "platform/render/RenderTargetIdentifier.h"

#include <vector>

namespace Vantrel::Platform
{

class ScriptableRenderPass;

// The renderer of one camera's frame as the features see it: its colour target and the queue of passes
// they add for the frame.
class ScriptableRenderer
{
public:
    RenderTargetIdentifier CameraColorTarget() const { return RenderTargetIdentifier::CameraTarget(); }

    // Queues the pass for this frame; it must live until the frame's cleanup.
    void EnqueuePass(ScriptableRenderPass& pass) { _queue.push_back(&pass); }
    const std::vector<ScriptableRenderPass*>& QueuedPasses() const { return _queue; }
    // Orders the queue by event, keeping the queued order within one event.
    void SortQueue();
    void ClearQueue() { _queue.clear(); }

private:
    std::vector<ScriptableRenderPass*> _queue;
};

} // namespace Vantrel::Platform
