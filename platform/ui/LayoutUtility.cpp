/*
 * Works out how large a rectangle's own layout elements want it to be on one axis. The size
 * getters pick the width accessor for axis 0 and the height accessor for any other value, then
 * hand it to GetLayoutProperty, which reduces the registered elements to one number. Nothing is
 * cached, so each call reads the elements' current state.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/RectTransform.h"

#include <climits>

namespace Vantrel::Platform
{

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                       float defaultValue)
{
    float value = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& entry : rect.Parts().layoutElements)
    {
        if (!entry.owner->IsActiveAndEnabled())
        {
            continue;
        }
        const int priority = entry.item->LayoutPriority();
        if (priority < bestPriority)
        {
            continue;
        }
        const float candidate = property(*entry.item);
        // A negative value means no opinion. Skipping it before bestPriority is raised lets a
        // lower priority still answer: with -1 at priority 2 and 40 at priority 1, the result is
        // 40.
        if (candidate < 0.0f)
        {
            continue;
        }
        // A higher priority replaces the value even when it is smaller: 80 at priority 0, then 50
        // at priority 1, gives 50, and a further 60 at priority 1 gives 60.
        if (priority > bestPriority)
        {
            value = candidate;
            bestPriority = priority;
        }
        else if (candidate > value)
        {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // Different elements may win the two queries, so a minimum of 100 lifts a preferred 60 to 100.
    return Mathf::Max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    for (const auto& entry : rect.Parts().layoutIgnorers)
    {
        if (entry.owner->IsActiveAndEnabled() && entry.item->IgnoreLayout())
        {
            return true;
        }
    }
    return false;
}

} // namespace Vantrel::Platform
