/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Value
 * changes go through Set, which clamps, stores, redraws and then may raise the event. Pointer
 * input runs the opposite way: a press or drag becomes a fraction of the track, and
 * SetNormalizedValue turns that into a value for Set.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantrel::Platform
{

Slider::Slider(const Slider& other)
    : IEventSystemHandler(other), Cloneable(other), IDragHandler(other),
      IInitializePotentialDragHandler(other), _minValue(other._minValue), _maxValue(other._maxValue),
      _wholeNumbers(other._wholeNumbers), _value(other._value), _direction(other._direction),
      _fillRect(other._fillRect), _handleRect(other._handleRect), _onValueChanged(other._onValueChanged)
{
}

void Slider::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // The copy constructor took these references over from the original, so they have to be passed
    // through the clone map here, like those of the base class.
    _fillRect = map.Map(_fillRect);
    _handleRect = map.Map(_handleRect);
    _onValueChanged.OnCloned(map);
}

int Slider::Axis() const
{
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const
{
    float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    if (_wholeNumbers)
    {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    // Needed even when the value stays and Set returns early: 5 in a range of 0 to 10 sits at 0.5,
    // but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    // A range without width has no fraction, so it counts as 0.
    return Mathf::Approximately(_minValue, _maxValue) ? 0.0f
                                                      : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::Set(float value, bool sendCallback)
{
    const float clamped = ClampValue(value);
    // The comparison uses the clamped value: asking for 3 when the slider already stands at its
    // maximum of 1 changes nothing and raises no event.
    if (_value == clamped)
    {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (sendCallback)
    {
        // Raised last, so listeners find the new value and anchors in place.
        _onValueChanged.Invoke(clamped);
    }
}

void Slider::UpdateVisuals()
{
    const auto axis = static_cast<std::size_t>(Axis());
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get())
    {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        if (Reversed())
        {
            // Reversed, the fill grows from the far end: a fraction of 0.3 spans 0.7 to 1.
            min[axis] = 1.0f - n;
            max[axis] = 1.0f;
        }
        else
        {
            min[axis] = 0.0f;
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get())
    {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        // Equal anchors pin the handle to one point along the axis; the other axis keeps its own
        // anchors.
        min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the value within the limits without telling listeners that the control was merely
    // enabled.
    Set(_value, false);
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.Button() == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The track is the parent of the handle (or of the fill).
    RectTransform* track = nullptr;
    if (RectTransform* handle = _handleRect.Get())
    {
        track = handle->ParentRect();
    }
    if (track == nullptr)
    {
        if (RectTransform* fill = _fillRect.Get())
        {
            track = fill->ParentRect();
        }
    }
    if (track == nullptr)
    {
        return;
    }
    const auto axis = static_cast<std::size_t>(Axis());
    const Rect rect = track->Rect();
    const float length = rect.Size()[axis];
    // Written as a negation so that a NaN length is turned away too, along with zero, which the
    // division below could not take.
    if (!(length > 0.0f))
    {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.Position(),
                                                                  eventData.PressEventCamera(), local))
    {
        return;
    }
    // With a rectangle position of -100, a length of 200 and a local coordinate of 50, t is 0.75,
    // or 0.25 when reversed. Points beyond the track clamp to its ends.
    const float t = Mathf::Clamp01((local - rect.Position())[axis] / length);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    // A refused press stops before the base class, so it does not press or select the control
    // either.
    if (!MayDrag(eventData))
    {
        return;
    }
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
    {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.SetUseDragThreshold(false);
}

} // namespace Vantrel::Platform
