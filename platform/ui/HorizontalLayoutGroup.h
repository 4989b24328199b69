/*
 * Lays out a row by handing the shared base methods isVertical = false, which makes axis 0 the
 * direction of the row and axis 1 the one across it. Placing reads totals that the calculate steps
 * store, so those run first.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Vantrel::Platform
{

// Children side by side, left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;

    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override
    {
        SetChildrenAlongAxis(1, false);
        LayoutDone();
    }
};

} // namespace Vantrel::Platform
