#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::Platform
{

// A scroll view: the content rectangle moves inside the viewport (the scroll rect's own rectangle when no
// viewport is set) when dragged with the left button or scrolled with the wheel, along the allowed axes.
// - Unrestricted: the content goes anywhere.
// - Elastic: it may be pulled past its edges, with growing resistance, and springs back (elasticity is the
//   spring's smoothing time in seconds, three times longer after a wheel scroll).
// - Clamped: it stays inside.
// With inertia the content keeps the velocity of the drag after release and slows down by the deceleration
// rate per second (a speed below 1 unit per second stops). Every frame (LateUpdate, unscaled time) the motion
// advances, and when the content or the view moved or changed size the value-changed event reports the
// normalised position (0..1 per axis; 0 is the left or bottom end).
// In a prefab: "content" and "viewport" (rect transforms of the same prefab), "horizontal", "vertical",
// "movementType" (by name), "elasticity", "inertia", "decelerationRate" and "scrollSensitivity".
class ScrollRect : public Cloneable<ScrollRect, UIBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    VANTREL_SETTER_FIELD(ScrollRect, "content", SetContent);
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport);
    VANTREL_SETTER_FIELD(ScrollRect, "viewport", SetViewport);
    // The viewport, or the scroll rect's own rectangle.
    RectTransform* ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "horizontal", SetHorizontal);
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "vertical", SetVertical);
    Platform::ScrollRect::MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    VANTREL_SETTER_FIELD(ScrollRect, "movementType", SetMovementType);
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "elasticity", SetElasticity);
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "inertia", SetInertia);
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "decelerationRate", SetDecelerationRate);
    // Content units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    VANTREL_SETTER_FIELD(ScrollRect, "scrollSensitivity", SetScrollSensitivity);

    // Content units per second.
    const Vector2& Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    // Stops the inertial motion (the velocity becomes zero).
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    // The content's bounds and the view's, in the view's local space (as of the last update).
    const Bounds& ContentBounds() const { return _contentBounds; }
    const Bounds& ViewBounds() const { return _viewBounds; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // How far the content must move so that it lies inside the view after moving by `delta` (zero when
    // unrestricted).
    Vector2 CalculateOffset(const Vector2& delta) const;
    // The resistance of an elastic view: the distance shown for a pull of `overStretching` beyond the edge.
    static float RubberDelta(float overStretching, float viewSize);
    // Recomputes the bounds from the current rectangles.
    void UpdateBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    Bounds GetContentBounds() const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    UIEvent<Vector2> _onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::ScrollRect::MovementType,
                         {"Unrestricted", Vantrel::Platform::ScrollRect::MovementType::Unrestricted},
                         {"Elastic", Vantrel::Platform::ScrollRect::MovementType::Elastic},
                         {"Clamped", Vantrel::Platform::ScrollRect::MovementType::Clamped});
