#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{

// Base of the layout groups: places the active children of its object that do not ignore layout, inside the
// padding, aligned by the child alignment. As a layout element it reports the sizes its children need.
// A group notices on its canvas's update when its children were added, removed, re-ordered, shown, hidden or
// resized since its last pass, and queues a new pass.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup
{
public:
    ~LayoutGroup() override;

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);
    VANTREL_SETTER_FIELD(LayoutGroup, "childAlignment", SetChildAlignment);

    // Gathers the children to lay out; derived groups then compute their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    // The children laid out by the last pass.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    // True when the group has not been laid out yet, or its children or its size changed since its last pass
    // (the first call after a pass records the state the pass left).
    bool ChildrenChanged();

protected:
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    // Queues a layout pass for this group.
    void SetDirty();

    float GetTotalMinSize(int axis) const { return _totalMin[static_cast<std::size_t>(axis)]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[static_cast<std::size_t>(axis)]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[static_cast<std::size_t>(axis)]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of the given size (padding excluded) starts along the axis, from the aligned edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis for the child alignment (vertical runs from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the group's top-left corner and puts it at `position` along the axis (from the
    // left or down from the top), keeping or setting its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f);
    void SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size,
                                   float scaleFactor = 1.0f);
    // The group's own rectangle size.
    Vector2 RectSize() const;
    // Marks the pass as finished (the vertical placement ran).
    void LayoutDone()
    {
        _signatureStale = true;
        _laidOut = true;
    }

    std::vector<RectTransform*> _rectChildren;

private:
    void Register();
    std::uint64_t Signature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
    std::uint64_t _signature = 0;
    bool _signatureStale = true;
    bool _laidOut = false;
};

} // namespace Vantrel::Platform
