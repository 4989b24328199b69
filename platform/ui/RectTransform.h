#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransformParts.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{

struct ObjectLife;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors, a pivot, a
// size delta and an anchored position.
// - The anchors (normalised over the parent rectangle) give each corner's reference point; with both anchors
//   equal the size is the size delta, otherwise the size grows with the parent by anchorMax - anchorMin.
// - The pivot (normalised over this rectangle) is the point the object's local position stands at and around
//   which it rotates and scales.
// - The anchored position is the pivot's offset from the point the anchors give for it.
// Create UI objects with GameObject::CreateWith<RectTransform>(name, parent). A rect transform whose parent
// is not a rect transform measures itself against a zero-size parent (its size is the size delta).
//
// The local position is kept in step with the anchored position: it is recomputed when the rectangle or its
// parent's rectangle changes, and moving the object through the Transform interface (SetLocalPosition,
// SetPosition, re-parenting with the world position kept) moves the anchored position with it. The step is
// taken when the rectangle is next read, by the canvas's per-frame update, or by ForceUpdateRectTransforms.
class RectTransform : public Transform
{
public:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Edge
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    RectTransform();
    ~RectTransform() override;

    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    VANTREL_SETTER_FIELD(RectTransform, "anchorMin", SetAnchorMin);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    VANTREL_SETTER_FIELD(RectTransform, "anchorMax", SetAnchorMax);
    void SetAnchors(const Vector2& min, const Vector2& max);
    const Vector2& Pivot() const { return _pivot; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(const Vector2& value);
    VANTREL_SETTER_FIELD(RectTransform, "pivot", SetPivot);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    VANTREL_SETTER_FIELD(RectTransform, "sizeDelta", SetSizeDelta);
    const Vector2& AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    VANTREL_SETTER_FIELD(RectTransform, "anchoredPosition", SetAnchoredPosition);
    // The lower-left corner relative to the lower-left anchor; setting it keeps the upper-right corner.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    // The upper-right corner relative to the upper-right anchor; setting it keeps the lower-left corner.
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space: x and y of its lower-left corner relative to the pivot, and its size.
    Platform::Rect Rect() const;
    Vector2 Size() const { return ComputedSize(); }
    // Sizes the rectangle along one axis to `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local space (relative to the pivot) and in world space: lower-left, upper-left, upper-right,
    // lower-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Brings the local positions of this rectangle and all rectangles below it in step with their anchors.
    void ForceUpdateRectTransforms();

    // The parent when it is a rect transform, else null.
    RectTransform* ParentRect() const;
    // The UI components on this object.
    RectTransformParts& Parts() { return _parts; }
    const RectTransformParts& Parts() const { return _parts; }

    // Brings this rectangle's local position in step (see above); the parents first when `withParents`.
    void Sync(bool withParents = false) const;
    // Advances when the rectangle's size or pivot changes (children measure against both).
    std::uint64_t LayoutVersion() const;

protected:
    RectTransform(const RectTransform& other);
    std::unique_ptr<Component> Clone() const override;

private:
    const Vector2& ComputedSize() const;
    // The point the anchors give for the pivot, in the parent's local space.
    Vector2 AnchorReference() const;
    void WriteLocalPosition() const;
    void Changed(bool sizeChanged);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition;
    // The local x and y last written; a different local position means it was moved through Transform.
    mutable Vector2 _written;

    // Size cache, valid while the parent and its layout version are unchanged.
    mutable Vector2 _size;
    mutable bool _sizeDirty = true;
    mutable std::uint64_t _version = 1;
    mutable const Transform* _cacheParentTransform = nullptr;
    mutable RectTransform* _cacheParentRect = nullptr;
    mutable std::shared_ptr<const ObjectLife> _cacheParentLife;
    mutable std::uint64_t _cacheParentVersion = 0;

    RectTransformParts _parts;
};

} // namespace Vantrel::Platform
