/*
 * Supplies what concrete layout groups share: collecting the children, turning an alignment into
 * offsets, placing a child and noticing changes. A pass begins with
 * CalculateLayoutInputHorizontal, which refills _rectChildren; derived groups store their totals
 * with SetLayoutInputForAxis, place children with the SetChildAlongAxis functions and finish with
 * LayoutDone. ChildrenChanged then compares a hash of the children with the one recorded after
 * that pass.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <bit>
#include <cstring>

namespace Vantrel::Platform
{

LayoutGroup::LayoutGroup()
{
    Register();
}

// Only the settings are copied. Totals, child list and signature start fresh, so ChildrenChanged
// reports true for the copy until its first pass is done.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), ILayoutElement(other), ILayoutGroup(other), _padding(other._padding),
      _childAlignment(other._childAlignment)
{
    Register();
}

LayoutGroup::~LayoutGroup()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts& parts = rect->Parts();
        RectTransformParts::Remove<ILayoutElement>(parts.layoutElements, this);
        RectTransformParts::Remove<ILayoutController>(parts.layoutControllers, this);
        std::erase(parts.layoutGroups, this);
    }
}

// Joins three lists: as an element it is measured, as a controller it places children, and
// layoutGroups lets LayoutRebuilder find it when climbing from a child. The destructor must leave
// all three.
void LayoutGroup::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts& parts = rect->Parts();
        RectTransformParts::Add<ILayoutElement>(parts.layoutElements, this, this);
        RectTransformParts::Add<ILayoutController>(parts.layoutControllers, this, this);
        parts.layoutGroups.push_back(this);
    }
}

void LayoutGroup::SetPadding(const RectOffset& padding)
{
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable()
{
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    if (RectTransform* rect = GetRectTransform())
    {
        // Calls the rebuilder directly, since SetDirty drops the request once the group is no
        // longer active.
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::SetDirty()
{
    if (!IsActive())
    {
        return;
    }
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Cleared before the early return, so a group without a rectangle keeps no old pointers. The
    // list is not rebuilt for the vertical pass.
    _rectChildren.clear();
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    for (Transform* child : rect->Children())
    {
        // Children with a plain Transform have no rectangle to place and are skipped.
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect == nullptr || !childRect->gameObject().ActiveInHierarchy() ||
            LayoutUtility::IgnoresLayout(*childRect))
        {
            continue;
        }
        _rectChildren.push_back(childRect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    const auto i = static_cast<std::size_t>(axis);
    _totalMin[i] = totalMin;
    _totalPreferred[i] = totalPreferred;
    _totalFlexible[i] = totalFlexible;
}

Vector2 LayoutGroup::RectSize() const
{
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Size() : Vector2::Zero();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const int anchor = static_cast<int>(_childAlignment);
    // The anchor values run row by row, three to a row. Value 5 gives 5 % 3 = 2, so 1
    // horizontally, and 5 / 3 = 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const float available = RectSize()[static_cast<std::size_t>(axis)];
    const float surplus = available - required;
    const float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    // With 200 available, 30 of padding of which 10 is on the left, and content of 100, the
    // surplus is 70: the start is 10, 45 or 80 for left, centre or right. Content that is too
    // large makes the surplus negative and, unless aligned to the start, begins before the
    // padding.
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor)
{
    const auto i = static_cast<std::size_t>(axis);
    SetChildAlongAxisWithSize(child, axis, position, child.SizeDelta()[i], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size,
                                            float scaleFactor)
{
    const auto i = static_cast<std::size_t>(axis);
    // With both anchors on one point the size delta equals the size, which the code below relies
    // on.
    if (child.AnchorMin() != Vector2(0.0f, 1.0f) || child.AnchorMax() != Vector2(0.0f, 1.0f))
    {
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    }
    Vector2 sizeDelta = child.SizeDelta();
    if (sizeDelta[i] != size)
    {
        sizeDelta[i] = size;
        child.SetSizeDelta(sizeDelta);
    }
    Vector2 anchored = child.AnchoredPosition();
    const float pivot = child.Pivot()[i];
    // The anchored position locates the pivot, and y grows upwards while `position` runs down.
    // Position 10, size 40, pivot 0.5 and scale 1 give 30 on x and -30 on y. The scale affects
    // only this offset, not the stored size.
    const float want =
        axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    // Written only when different, so a pass that changes nothing leaves the child untouched.
    if (anchored[i] != want)
    {
        anchored[i] = want;
        child.SetAnchoredPosition(anchored);
    }
}

std::uint64_t LayoutGroup::Signature() const
{
    std::uint64_t hash = 1469598103934665603ull;
    // Each step depends on the hash so far, so the same children in another order give another
    // result.
    auto mix = [&hash](std::uint64_t value)
    {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) { mix(std::bit_cast<std::uint32_t>(f)); };
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return hash;
    }
    const Vector2 size = rect->Size();
    mixFloat(size.x);
    mixFloat(size.y);
    for (const Transform* child : rect->Children())
    {
        // The address stands for the child's identity, which makes the hash meaningful only within
        // one run.
        mix(reinterpret_cast<std::uintptr_t>(child));
        const auto* childRect = dynamic_cast<const RectTransform*>(child);
        if (childRect == nullptr)
        {
            continue;
        }
        mix(childRect->gameObject().ActiveInHierarchy() ? 1u : 2u);
        mixFloat(childRect->SizeDelta().x);
        mixFloat(childRect->SizeDelta().y);
        mix(LayoutUtility::IgnoresLayout(*childRect) ? 3u : 4u);
    }
    return hash;
}

bool LayoutGroup::ChildrenChanged()
{
    if (!_laidOut)
    {
        return true;
    }
    const std::uint64_t signature = Signature();
    // The pass itself resizes children, so the baseline is taken on the first call after it;
    // otherwise the group would see its own work as a change.
    if (_signatureStale)
    {
        _signature = signature;
        _signatureStale = false;
        return false;
    }
    // The stored value is left alone on a difference, so the answer stays true until another pass
    // ends or the old state returns.
    return signature != _signature;
}

} // namespace Vantrel::Platform
