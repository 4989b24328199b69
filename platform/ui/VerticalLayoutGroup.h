/*
 * Passes each layout step to the shared base with axis 0 for horizontal or 1 for vertical, and
 * true for a vertical stack.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Vantrel::Platform
{

// Children one under the other, top to bottom.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override
    {
        SetChildrenAlongAxis(1, true);
        // Comes after the vertical placement, the last of the four steps, and is not called from
        // the horizontal one.
        LayoutDone();
    }
};

} // namespace Vantrel::Platform
