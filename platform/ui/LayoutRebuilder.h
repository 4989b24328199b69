#pragma once

namespace Vantrel::Platform
{

class RectTransform;

// Layout passes over a tree of rectangles. A pass computes the horizontal sizes children first, then sets the
// horizontal layout parents first (an object's self controllers, such as a content size fitter, before its
// other controllers), then does the same for the vertical axis. Subtrees without layout components are not
// entered.
class LayoutRebuilder
{
public:
    LayoutRebuilder() = delete;

    // Runs a full pass on `layoutRoot` and everything under it, now.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Queues a pass at the canvas's next update on the layout root of `rect`: the topmost ancestor reached
    // through parents that hold an active layout group (or `rect` itself when it holds a layout controller).
    // Nothing happens when there is no such root or no canvas above it.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace Vantrel::Platform
