/*
 * Moves a content rectangle by editing its anchored position, testing its edges against the view
 * with two boxes held in the view's local space. UpdateBounds refreshes those boxes from the
 * current rectangles, so it has to run before CalculateOffset reads them. Drag events place the
 * content relative to where the drag began, wheel events add a step, and LateUpdate does the
 * spring, the glide, the velocity tracking and the change event. The handlers and LateUpdate share
 * _velocity, _dragging and _scrolling, which decide how the content moves in a frame.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <array>
#include <cmath>

namespace Vantrel::Platform
{

// Copies the settings and listeners only. Velocity, drag state, bounds and the previous-frame
// snapshot are left at their defaults, so a copy never starts in the middle of a drag.
ScrollRect::ScrollRect(const ScrollRect& other)
    : IEventSystemHandler(other), Cloneable(other), IInitializePotentialDragHandler(other),
      IBeginDragHandler(other), IDragHandler(other), IEndDragHandler(other), IScrollHandler(other),
      _content(other._content), _viewport(other._viewport), _horizontal(other._horizontal),
      _vertical(other._vertical), _movementType(other._movementType), _elasticity(other._elasticity),
      _inertia(other._inertia), _decelerationRate(other._decelerationRate),
      _scrollSensitivity(other._scrollSensitivity), _onValueChanged(other._onValueChanged)
{
}

// After the copy constructor the references still name the source's rectangles; passing them
// through the map lets them be redirected to the cloned ones.
void ScrollRect::OnCloned(const CloneMap& map)
{
    _content = map.Map(_content);
    _viewport = map.Map(_viewport);
    _onValueChanged.OnCloned(map);
}

void ScrollRect::SetContent(RectTransform* content)
{
    _content = Ref<RectTransform>(content);
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    _viewport = Ref<RectTransform>(viewport);
}

RectTransform* ScrollRect::ViewRect() const
{
    RectTransform* viewport = _viewport.Get();
    return viewport != nullptr ? viewport : GetRectTransform();
}

// The snapshot is taken at once so that the first LateUpdate compares with real values and does
// not report a change when nothing has moved.
void ScrollRect::OnEnable()
{
    UpdateBounds();
    UpdatePrevData();
}

// Clearing _dragging makes OnDrag ignore the rest of an interrupted gesture; a new OnBeginDrag is
// needed after the view is enabled again.
void ScrollRect::OnDisable()
{
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::Zero();
}

Bounds ScrollRect::GetContentBounds() const
{
    const RectTransform* content = _content.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr)
    {
        return Bounds();
    }
    // All four corners go through the view's matrix, because content that is rotated relative to
    // the view can have its extremes at any of them. The result is the axis-aligned box around
    // them.
    std::array<Vector3, 4> corners{};
    content->GetWorldCorners(corners);
    const Matrix4x4 toView = view->WorldToLocalMatrix();
    Vector3 min(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners)
    {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        min = Vector3::Min(min, local);
        max = Vector3::Max(max, local);
    }
    // A zero-sized box at the minimum corner, grown to take in the maximum corner, spans exactly
    // min to max.
    Bounds bounds(min, Vector3::Zero());
    bounds.Encapsulate(max);
    return bounds;
}

void ScrollRect::UpdateBounds()
{
    const RectTransform* view = ViewRect();
    if (view == nullptr)
    {
        return;
    }
    view->Sync(true);
    const Rect viewRect = view->Rect();
    _viewBounds = Bounds(Vector3(viewRect.Center().x, viewRect.Center().y, 0.0f),
                         Vector3(viewRect.width, viewRect.height, 0.0f));
    _contentBounds = GetContentBounds();
    const RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        // Without content, _contentBounds stays the default box from GetContentBounds and no
        // padding is applied.
        return;
    }
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    Vector3 size = _contentBounds.Size();
    Vector3 center = _contentBounds.center;
    const Vector2 pivot = content->Pivot();
    const Vector3 excess = _viewBounds.Size() - size;
    // The centre shifts so that the padding falls on the side away from the pivot. With pivot.x 0,
    // a view 100 wide and content 60 wide, excess is 40 and the centre moves by +20, so the left
    // edge stays put and the box grows to the right.
    if (excess.x > 0.0f)
    {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.Size().x;
    }
    if (excess.y > 0.0f)
    {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.Size().y;
    }
    _contentBounds.SetSize(size);
    _contentBounds.center = center;
}

// Works from the cached bounds, so call UpdateBounds first. A disabled axis yields 0. With a view
// of 0..100, content of 0..300 and delta.x 20, the left edge would land at 20, minOffset is -20,
// and the result pulls the content back by 20.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
    {
        return offset;
    }
    Vector2 min(_contentBounds.Min().x, _contentBounds.Min().y);
    Vector2 max(_contentBounds.Max().x, _contentBounds.Max().y);
    if (_horizontal)
    {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.Max().x - max.x;
        const float minOffset = _viewBounds.Min().x - min.x;
        // The left edge is tested first, so it wins if both edges are out of place. The 0.001
        // tolerance keeps rounding noise from counting as an overshoot.
        if (minOffset < -0.001f)
        {
            offset.x = minOffset;
        }
        else if (maxOffset > 0.001f)
        {
            offset.x = maxOffset;
        }
    }
    if (_vertical)
    {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.Max().y - max.y;
        const float minOffset = _viewBounds.Min().y - min.y;
        // Vertically the top edge is tested first, so the top is what gets aligned when both edges
        // are out of place.
        if (maxOffset > 0.001f)
        {
            offset.y = maxOffset;
        }
        else if (minOffset < -0.001f)
        {
            offset.y = minOffset;
        }
    }
    return offset;
}

// The result grows ever more slowly and approaches viewSize without reaching it, keeping the sign
// of the pull. For a pull of 100 in a view of 100 it is (1 - 1 / 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

// Locked axes are put back to their current value here, so callers may compute both axes freely.
// The bounds are refreshed only when the position really changes.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal)
    {
        position.x = current.x;
    }
    if (!_vertical)
    {
        position.y = current.y;
    }
    if (position != current)
    {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    // Gliding content stops here, before any drag has begun, so it also stops when no drag
    // follows.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left || !IsActive())
    {
        return;
    }
    RectTransform* content = _content.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr)
    {
        return;
    }
    // The cursor and the content position are recorded together as the fixed origin that OnDrag
    // measures from.
    UpdateBounds();
    _pointerStartLocalCursor = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.Position(), eventData.PressEventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.Button() != PointerEventData::InputButton::Left)
    {
        return;
    }
    // _velocity is kept, so the next LateUpdate can carry on from the speed built up during the
    // drag.
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_dragging || eventData.Button() != PointerEventData::InputButton::Left || !IsActive())
    {
        return;
    }
    RectTransform* content = _content.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr)
    {
        return;
    }
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position(),
                                                                  eventData.PressEventCamera(), localCursor))
    {
        return;
    }
    UpdateBounds();
    // The position is derived from the start of the drag rather than summed event by event, so
    // errors do not build up and moving the pointer back brings the content back.
    const Vector2 pointerDelta = localCursor - _pointerStartLocalCursor;
    Vector2 position = _contentStartPosition + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly at the edge it passed. In elastic mode the damped distance is
    // then given back: an overshoot with offset.x -100 in a view 100 wide ends about 35.5 past the
    // edge.
    position += offset;
    if (_movementType == MovementType::Elastic)
    {
        if (offset.x != 0.0f)
        {
            position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        }
        if (offset.y != 0.0f)
        {
            position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActive())
    {
        return;
    }
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    UpdateBounds();
    Vector2 delta = eventData.ScrollDelta();
    // Wheel steps count downwards; UI positions grow upwards.
    delta.y *= -1.0f;
    // A view with one free axis takes the stronger of the two wheel directions, so a sideways
    // wheel also scrolls a vertical list. A delta of (2, -1) at this point becomes (0, 2).
    if (_vertical && !_horizontal)
    {
        if (std::fabs(delta.x) > std::fabs(delta.y))
        {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical)
    {
        if (std::fabs(delta.y) > std::fabs(delta.x))
        {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling())
    {
        _scrolling = true;
    }
    // The wheel does not move the content during a drag, as the next OnDrag would overwrite the
    // step with its own position.
    if (_dragging)
    {
        return;
    }
    Vector2 position = content->AnchoredPosition();
    position += delta * _scrollSensitivity;
    // Only clamped mode corrects the step here. Elastic content may overshoot, and LateUpdate
    // springs it back.
    if (_movementType == MovementType::Clamped)
    {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    // A zero delta asks how far the content is out of place right now.
    Vector2 offset = CalculateOffset(Vector2::Zero());
    // A frame with no elapsed time is skipped, since the velocity tracking below divides by dt.
    if (dt > 0.0f)
    {
        if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero()))
        {
            Vector2 position = content->AnchoredPosition();
            for (std::size_t axis = 0; axis < 2; ++axis)
            {
                // Each axis chooses on its own: the spring while it is past an edge, otherwise the
                // glide. One axis can spring back while the other still glides.
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f)
                {
                    float speed = _velocity[axis];
                    float smoothTime = _elasticity;
                    if (_scrolling)
                    {
                        smoothTime *= 3.0f;
                    }
                    const float current = content->AnchoredPosition()[axis];
                    position[axis] = Mathf::SmoothDamp(current, current + offset[axis], speed, smoothTime,
                                                       Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f)
                    {
                        speed = 0.0f;
                    }
                    _velocity[axis] = speed;
                }
                else if (_inertia)
                {
                    // Raising the rate to the power dt makes the slowdown independent of the frame
                    // rate. At 0.135, a speed of 1000 falls to about 367 after half a second and
                    // to 135 after a full one.
                    _velocity[axis] *= std::pow(_decelerationRate, dt);
                    if (std::fabs(_velocity[axis]) < 1.0f)
                    {
                        _velocity[axis] = 0.0f;
                    }
                    position[axis] += _velocity[axis] * dt;
                }
                else
                {
                    _velocity[axis] = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped)
            {
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia)
        {
            // The speed comes from the movement since the last snapshot and is blended in
            // gradually, so one jerky frame does not set the release speed. With dt 0.02 the new
            // value weighs 20 percent.
            const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
            _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
        }
    }
    if (_viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->AnchoredPosition() != _prevPosition)
    {
        _onValueChanged.Invoke(NormalizedPosition());
        // Taken after the listeners have run, so a move they make through SetNormalizedPosition is
        // not itself reported as a change in the next frame.
        UpdatePrevData();
    }
    // The longer spring time thus applies only to the update that follows a wheel event.
    _scrolling = false;
}

void ScrollRect::UpdatePrevData()
{
    const RectTransform* content = _content.Get();
    _prevPosition = content != nullptr ? content->AnchoredPosition() : Vector2::Zero();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

float ScrollRect::HorizontalNormalizedPosition()
{
    UpdateBounds();
    const float contentSize = _contentBounds.Size().x;
    const float viewSize = _viewBounds.Size().x;
    // With nothing to scroll the division below would be by zero or nearly so, and the answer is
    // just one of the two ends.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    {
        return _viewBounds.Min().x > _contentBounds.Min().x ? 1.0f : 0.0f;
    }
    return (_viewBounds.Min().x - _contentBounds.Min().x) / (contentSize - viewSize);
}

float ScrollRect::VerticalNormalizedPosition()
{
    UpdateBounds();
    const float contentSize = _contentBounds.Size().y;
    const float viewSize = _viewBounds.Size().y;
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    {
        return _viewBounds.Min().y > _contentBounds.Min().y ? 1.0f : 0.0f;
    }
    // With a view of 0..100 and content of -50..250 this is 50 / 200 = 0.25.
    return (_viewBounds.Min().y - _contentBounds.Min().y) / (contentSize - viewSize);
}

Vector2 ScrollRect::NormalizedPosition()
{
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// The inverse of the getters: for 0.25 with 200 units hidden and the view starting at 0, the
// content's minimum must be at -50. The value is not limited to 0..1, and the position is written
// directly, so this also moves an axis that is locked for the user.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        return;
    }
    UpdateBounds();
    const auto a = static_cast<std::size_t>(axis);
    const float hidden = _contentBounds.Size()[a] - _viewBounds.Size()[a];
    const float wantedMin = _viewBounds.Min()[a] - value * hidden;
    const float move = wantedMin - _contentBounds.Min()[a];
    // Tiny moves are dropped, which also leaves the velocity of that axis alone.
    if (std::fabs(move) > 0.01f)
    {
        Vector2 anchored = content->AnchoredPosition();
        anchored[a] += move;
        content->SetAnchoredPosition(anchored);
        _velocity[a] = 0.0f;
        UpdateBounds();
    }
}

} // namespace Vantrel::Platform
