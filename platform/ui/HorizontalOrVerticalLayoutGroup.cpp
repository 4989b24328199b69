/*
 * Measures and places children in a line for both the row and the column layout. CalcAlongAxis
 * sums or maximizes the children's sizes and stores the totals for one axis; SetChildrenAlongAxis
 * later reads those totals to divide the real size, so it needs the calculation for the same axis
 * first. Both get each child's numbers from GetChildSizes, which keeps measuring and placing
 * consistent. The setters only store a value and mark the layout dirty.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

// Like the other setters here, this marks the layout dirty even when the value is unchanged.
void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value)
{
    _forceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value)
{
    _forceExpandHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value)
{
    _controlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value)
{
    _controlHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value)
{
    _scaleWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value)
{
    _scaleHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value)
{
    _reverse = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    // A controlled child is asked what it wants. Otherwise its current size delta is both minimum
    // and preferred, so it cannot be shrunk or grown.
    if (controlSize)
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        min = child.SizeDelta()[static_cast<std::size_t>(axis)];
        preferred = min;
        flexible = 0.0f;
    }
    if (forceExpand)
    {
        // Raises the value to 1 but keeps larger ones: 0 becomes 1, 3 stays 3. A child whose size
        // is not controlled gets a larger cell this way, not a larger rectangle.
        flexible = Mathf::Max(flexible, 1.0f);
    }
}

// Works out what the group asks for on one axis, padding included. For example, with padding 20,
// spacing 10 and preferred sizes 100 and 50, the sum along the row is 20 + 110 + 60 - 10 = 180;
// across it, the largest child decides: 100 + 20 = 120.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool useScale = axis == 0 ? _scaleWidth : _scaleHeight;
    const bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;

    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // Across the group's direction children stand side by side; along it they add up.
    const bool across = isVertical != (axis == 1);
    const std::size_t count = _rectChildren.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const RectTransform& child = *_rectChildren[i];
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child.LocalScale()[static_cast<std::size_t>(axis)] : 1.0f;
        if (across)
        {
            totalMin = Mathf::Max(min * scale + padding, totalMin);
            totalPreferred = Mathf::Max(preferred * scale + padding, totalPreferred);
            // Flexible values are weights for sharing space, not lengths, so the child's scale is
            // not applied.
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min * scale + _spacing;
            totalPreferred += preferred * scale + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, but n children have n - 1 gaps. The count check keeps
    // an empty group at its bare padding.
    if (!across && count > 0)
    {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A child may prefer less than its minimum; this keeps the preferred total from falling below
    // the minimum total, which the interpolation in SetChildrenAlongAxis relies on.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const auto a = static_cast<std::size_t>(axis);
    const float size = RectSize()[a];
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool useScale = axis == 0 ? _scaleWidth : _scaleHeight;
    const bool forceExpand = axis == 0 ? _forceExpandWidth : _forceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const std::size_t count = _rectChildren.size();
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());

    if (across)
    {
        const float inner = size - padding;
        for (std::size_t i = 0; i < count; ++i)
        {
            RectTransform& child = *_rectChildren[i];
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child.LocalScale()[a] : 1.0f;
            // With size 100 and padding 20, inner is 80: a child with minimum 10 and preferred 50
            // gets 50, or 80 if it is flexible.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize)
            {
                SetChildAlongAxisWithSize(child, axis, start, required, scale);
            }
            else
            {
                // Aligns a child that keeps its size inside its cell: a cell of 100, a child of 60
                // and alignment 0.5 give an offset of 20.
                const float offsetInCell = (required - child.SizeDelta()[a]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f)
    {
        if (GetTotalFlexibleSize(axis) == 0.0f)
        {
            // With nothing to absorb the surplus, the whole row is shifted by the alignment. The
            // total includes padding, which is taken off because GetStartOffset is given the bare
            // content size, as in the branch above.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        }
        else if (GetTotalFlexibleSize(axis) > 0.0f)
        {
            // Space per unit of flexible size: a surplus of 100 over a total of 4 gives 25, so a
            // child with flexible 3 grows by 75.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero, and then 0 serves. Otherwise minimum 100, preferred 200
    // and size 150 give 0.5, halfway for each child. The clamp holds children at their minimum
    // when the group is too small, so the row then overflows.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    {
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                        (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (std::size_t n = 0; n < count; ++n)
    {
        // Only the placing order is reversed; the totals do not depend on it. Three children are
        // visited as 2, 1, 0.
        const std::size_t i = _reverse ? count - 1 - n : n;
        RectTransform& child = *_rectChildren[i];
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child.LocalScale()[a] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minToPreferred);
        childSize += flexible * flexibleMultiplier;
        if (controlSize)
        {
            SetChildAlongAxisWithSize(child, axis, position, childSize, scale);
        }
        else
        {
            const float offsetInCell = (childSize - child.SizeDelta()[a]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the sum in CalcAlongAxis, so the row fills the
        // space that was measured.
        position += childSize * scale + _spacing;
    }
}

} // namespace Vantrel::Platform
