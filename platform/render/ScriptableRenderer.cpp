/*
 * Sorts the queued passes by the numeric value of their events.
 */
#include "platform/render/ScriptableRenderer.h"

#include "platform/render/ScriptableRenderPass.h"

#include <algorithm>

namespace Vantrel::Platform
{

void ScriptableRenderer::SortQueue()
{
    // std::sort could reorder passes whose events are equal; the stable sort cannot.
    std::stable_sort(_queue.begin(), _queue.end(),
                     [](const ScriptableRenderPass* a, const ScriptableRenderPass* b)
                     { return static_cast<int>(a->Event()) < static_cast<int>(b->Event()); });
}

} // namespace Vantrel::Platform
