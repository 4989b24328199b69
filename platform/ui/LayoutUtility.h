#pragma once

#include <functional>

namespace Vantrel::Platform
{

class ILayoutElement;
class RectTransform;

// The sizes a rectangle's layout elements ask for. Axis 0 is horizontal, 1 vertical.
class LayoutUtility
{
public:
    LayoutUtility() = delete;

    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // The value of the active element with the highest priority that has an opinion (a value of 0 or more);
    // at equal priority the largest. `defaultValue` when none has one.
    static float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                   float defaultValue);
    // Whether an active layout ignorer on the rectangle's object leaves it out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Vantrel::Platform
