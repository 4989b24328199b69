#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/LayoutGroup.h"

namespace Vantrel::Platform
{

// Places the children in one row (horizontal) or one column (vertical), `spacing` apart.
// Along the main axis a child gets its minimum size, then a share of the space up to its preferred size (the
// same fraction for every child), then a share of what is left in proportion to its flexible size; when
// nothing is flexible the row is aligned as a whole. Across, each child gets the group's inner size clamped
// to its own minimum and preferred size (or the whole inner size when it is flexible), aligned in the cell.
// childControl* lets the group set the child's size (otherwise the child keeps its own and is only placed);
// childForceExpand* makes every child at least flexible 1; childScale* counts the child's local scale.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "spacing", SetSpacing);
    bool ChildForceExpandWidth() const { return _forceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childForceExpandWidth", SetChildForceExpandWidth);
    bool ChildForceExpandHeight() const { return _forceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childForceExpandHeight",
                         SetChildForceExpandHeight);
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childControlWidth", SetChildControlWidth);
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childControlHeight", SetChildControlHeight);
    bool ChildScaleWidth() const { return _scaleWidth; }
    void SetChildScaleWidth(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childScaleWidth", SetChildScaleWidth);
    bool ChildScaleHeight() const { return _scaleHeight; }
    void SetChildScaleHeight(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "childScaleHeight", SetChildScaleHeight);
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value);
    VANTREL_SETTER_FIELD(HorizontalOrVerticalLayoutGroup, "reverseArrangement", SetReverseArrangement);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _forceExpandWidth = true;
    bool _forceExpandHeight = true;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _scaleWidth = false;
    bool _scaleHeight = false;
    bool _reverse = false;
};

} // namespace Vantrel::Platform
