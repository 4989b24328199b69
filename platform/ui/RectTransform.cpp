/*
 * Computes a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position, and keeps the inherited Transform position matched to them. Sizes are pulled lazily:
 * ComputedSize asks for the parent's layout version, which recurses up the chain, and recomputes
 * only on a change. Positions run through Sync, which compares the local position with the last
 * one written to tell which side moved. Setters sync first, then edit their fields, then call
 * Changed; that order keeps a pending move made through Transform from being overwritten.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectLife.h"
#include "platform/ui/UIGeneration.h"

#include <vector>

namespace Vantrel::Platform
{

RectTransform::RectTransform() = default;

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), _anchorMin(other._anchorMin), _anchorMax(other._anchorMax), _pivot(other._pivot),
      _sizeDelta(other._sizeDelta), _anchoredPosition(other._anchoredPosition), _written(other._written)
{
    // The copy's UI components register themselves as they are cloned; its caches start empty.
}

RectTransform::~RectTransform() = default;

std::unique_ptr<Component> RectTransform::Clone() const
{
    return std::unique_ptr<Component>(new RectTransform(*this));
}

RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = Parent();
    // The address alone does not identify the parent: a new transform may reuse a destroyed one's
    // memory, so the life record is checked too.
    if (parent != _cacheParentTransform || (_cacheParentLife && !_cacheParentLife->alive))
    {
        _cacheParentTransform = parent;
        _cacheParentRect =
            parent != nullptr ? dynamic_cast<RectTransform*>(const_cast<Transform*>(parent)) : nullptr;
        _cacheParentLife = parent != nullptr ? parent->Life() : nullptr;
        // Another parent may have the same version number, so the version check alone would miss
        // the switch.
        _sizeDirty = true;
    }
    return _cacheParentRect;
}

const Vector2& RectTransform::ComputedSize() const
{
    const RectTransform* parent = ParentRect();
    // Real versions start at 1, so 0 stands for no parent. Asking for the version also brings the
    // parent's own size up to date.
    const std::uint64_t parentVersion = parent != nullptr ? parent->LayoutVersion() : 0;
    if (_sizeDirty || parentVersion != _cacheParentVersion)
    {
        const Vector2 parentSize = parent != nullptr ? parent->ComputedSize() : Vector2::Zero();
        // Parent width 200, anchors 0 and 1 and a size delta of -20 give 200 * 1 - 20 = 180.
        const Vector2 size(parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                           parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
        // The version moves only on a real change, so children are not remeasured for a
        // recomputation that gives the same size.
        if (size.x != _size.x || size.y != _size.y)
        {
            _size = size;
            ++_version;
        }
        _cacheParentVersion = parentVersion;
        _sizeDirty = false;
    }
    return _size;
}

std::uint64_t RectTransform::LayoutVersion() const
{
    ComputedSize();
    return _version;
}

Platform::Rect RectTransform::Rect() const
{
    const Vector2& size = ComputedSize();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (parent == nullptr)
    {
        return Vector2::Zero();
    }
    const Vector2& parentSize = parent->ComputedSize();
    const Vector2& parentPivot = parent->_pivot;
    // The pivot's fraction is taken between the anchors, then measured from the parent's pivot.
    // Parent width 200 and pivot 0.5, anchors 0 and 1, own pivot 0.25: 200 * (0.25 - 0.5) = -50.
    const float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    const float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {parentSize.x * (ax - parentPivot.x), parentSize.y * (ay - parentPivot.y)};
}

void RectTransform::WriteLocalPosition() const
{
    const Vector2 reference = AnchorReference();
    const Vector2 want(reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y);
    const Vector3& local = LocalPosition();
    if (want.x != local.x || want.y != local.y)
    {
        const_cast<RectTransform*>(this)->SetLocalPosition({want.x, want.y, local.z});
    }
    // Recorded even when nothing had to move, so that the next Sync sees no foreign move.
    _written = want;
}

void RectTransform::Sync(bool withParents) const
{
    if (withParents)
    {
        // Top-down, so that each parent's local position is current before its children measure.
        if (const RectTransform* parent = ParentRect())
        {
            parent->Sync(true);
        }
    }
    const Vector3& local = LocalPosition();
    if (local.x != _written.x || local.y != _written.y)
    {
        // Moved through the Transform interface: the anchored position follows.
        const Vector2 reference = AnchorReference();
        _anchoredPosition = Vector2(local.x - reference.x, local.y - reference.y);
        _written = Vector2(local.x, local.y);
        return;
    }
    WriteLocalPosition();
}

void RectTransform::Changed(bool sizeChanged)
{
    if (sizeChanged)
    {
        _sizeDirty = true;
    }
    WriteLocalPosition();
    UIGeneration::Advance();
}

const Vector2& RectTransform::AnchoredPosition() const
{
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& value)
{
    Sync();
    _anchoredPosition = value;
    Changed(false);
}

void RectTransform::SetAnchorMin(const Vector2& value)
{
    Sync();
    _anchorMin = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(const Vector2& value)
{
    Sync();
    _anchorMax = value;
    Changed(true);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max)
{
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(const Vector2& value)
{
    Sync();
    if (value.x != _pivot.x || value.y != _pivot.y)
    {
        _pivot = value;
        // The pivot leaves the size alone, so ComputedSize would not advance the version for it.
        ++_version;
    }
    Changed(false);
}

void RectTransform::SetSizeDelta(const Vector2& value)
{
    Sync();
    _sizeDelta = value;
    Changed(true);
}

Vector2 RectTransform::OffsetMin() const
{
    const Vector2& anchored = AnchoredPosition();
    return {anchored.x - _sizeDelta.x * _pivot.x, anchored.y - _sizeDelta.y * _pivot.y};
}

void RectTransform::SetOffsetMin(const Vector2& value)
{
    const Vector2 offset = value - OffsetMin();
    Sync();
    _sizeDelta -= offset;
    // The pivot shifts by its share of the corner's move: with pivot 0.25 and a corner moved by 8,
    // the size delta drops by 8 and the position rises by 6, which leaves the upper-right corner
    // in place.
    _anchoredPosition += Vector2(offset.x * (1.0f - _pivot.x), offset.y * (1.0f - _pivot.y));
    Changed(true);
}

Vector2 RectTransform::OffsetMax() const
{
    const Vector2& anchored = AnchoredPosition();
    return {anchored.x + _sizeDelta.x * (1.0f - _pivot.x), anchored.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMax(const Vector2& value)
{
    const Vector2 offset = value - OffsetMax();
    Sync();
    _sizeDelta += offset;
    _anchoredPosition += Vector2(offset.x * _pivot.x, offset.y * _pivot.y);
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const std::size_t i = static_cast<std::size_t>(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent != nullptr ? parent->ComputedSize()[i] : 0.0f;
    Vector2 delta = _sizeDelta;
    // Size 150 in a parent 200 wide with anchors 0.25 and 0.75: 150 - 200 * 0.5 = a delta of 50.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const std::size_t axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Sync();
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // From the far edge the offset is negative: inset 10, size 40 and pivot 0.5 give -10 - 20 =
    // -30, so the rectangle spans -50 to -10 from that edge.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    Changed(true);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const
{
    const Platform::Rect r = Rect();
    corners[0] = {r.x, r.y, 0.0f};
    corners[1] = {r.x, r.y + r.height, 0.0f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.0f};
    corners[3] = {r.x + r.width, r.y, 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const
{
    // The matrix depends on the local positions up the chain, so the parents must be in step
    // before it is read.
    Sync(true);
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
    {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
}

void RectTransform::ForceUpdateRectTransforms()
{
    Sync(true);
    std::vector<Transform*> pending(Children().begin(), Children().end());
    while (!pending.empty())
    {
        Transform* t = pending.back();
        pending.pop_back();
        if (auto* rect = dynamic_cast<RectTransform*>(t))
        {
            // A transform is synced before its children are pushed, so its parents are already in
            // step. Plain transforms are passed over, yet the search goes on below them.
            rect->Sync(false);
        }
        pending.insert(pending.end(), t->Children().begin(), t->Children().end());
    }
}

} // namespace Vantrel::Platform
