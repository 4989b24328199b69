#include "platform/toolkit/TouchJoystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace Vantrel::Platform
{

TouchJoystick::TouchJoystick(const TouchJoystick& other)
    : Cloneable(other), MaxRange(other.MaxRange), Horizontal(other.Horizontal), Vertical(other.Vertical),
      PressedOpacity(other.PressedOpacity), _knob(other._knob)
{
}

void TouchJoystick::SetOpacityGroup(CanvasGroup* group)
{
    _opacityGroup = Ref<CanvasGroup>(group);
    _releasedOpacity = group != nullptr ? group->Alpha() : 1.0f;
    _targetOpacity = _releasedOpacity;
}

void TouchJoystick::HandleOpacity()
{
    if (CanvasGroup* group = _opacityGroup.Get(); group != nullptr && group->Alpha() != _targetOpacity)
    {
        group->SetAlpha(_targetOpacity);
    }
}

float TouchJoystick::EvaluateAxis(float offset, bool on) const
{
    if (!on)
    {
        return 0.0f;
    }
    const float range = MaxRange > 0.0f ? MaxRange : 1.0f;
    return std::clamp(offset / range, -1.0f, 1.0f);
}

void TouchJoystick::RaiseValueEvents()
{
    _magnitude = _value.Magnitude();
    _normalizedValue = _magnitude > 0.00001f ? _value / _magnitude : Vector2{};
    if (Horizontal || Vertical)
    {
        _onValue.Invoke(_value);
        _onNormalizedValue.Invoke(_normalizedValue);
        _onMagnitude.Invoke(_magnitude);
    }
}

void TouchJoystick::EndDrag()
{
    ResetKnob();
    _targetOpacity = _releasedOpacity;
    HandleOpacity();
    _onPointerUp.Invoke();
}

void TouchJoystick::Start()
{
    if (!_initialized)
    {
        Initialize();
    }
}

void TouchJoystick::Initialize()
{
    SetNeutralPosition();
    _value = {};
    _initialized = true;
}

void TouchJoystick::SetNeutralPosition()
{
    Transform* knob = _knob.Get();
    _neutralPosition = knob != nullptr ? knob->Position() : transform().Position();
}

bool TouchJoystick::ConvertToWorldPoint(const PointerEventData& eventData, Vector3& worldPoint) const
{
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform()))
    {
        return RectTransformUtility::ScreenPointToWorldPointInRectangle(
            *rect, eventData.Position(), eventData.PressEventCamera(), worldPoint);
    }
    worldPoint = {eventData.Position().x, eventData.Position().y, _neutralPosition.z};
    return true;
}

void TouchJoystick::MoveKnobTo(const Vector3& worldPoint)
{
    Vector2 offset{worldPoint.x - _neutralPosition.x, worldPoint.y - _neutralPosition.y};
    const float range = MaxRange > 0.0f ? MaxRange : 1.0f;
    if (offset.Magnitude() > range)
    {
        offset = offset.Normalized() * range;
    }
    _value = {EvaluateAxis(offset.x, Horizontal), EvaluateAxis(offset.y, Vertical)};
    if (!Horizontal)
    {
        offset.x = 0.0f;
    }
    if (!Vertical)
    {
        offset.y = 0.0f;
    }
    PlaceKnob({_neutralPosition.x + offset.x, _neutralPosition.y + offset.y, _neutralPosition.z});
}

void TouchJoystick::PlaceKnob(const Vector3& worldPoint)
{
    if (Transform* knob = _knob.Get())
    {
        knob->SetPosition(worldPoint);
    }
}

void TouchJoystick::ResetKnob()
{
    _value = {};
    PlaceKnob(_neutralPosition);
}

void TouchJoystick::OnPointerDown(PointerEventData& eventData)
{
    if (!_initialized)
    {
        Initialize();
    }
    if (Vector3 world; ConvertToWorldPoint(eventData, world))
    {
        MoveKnobTo(world);
    }
    _targetOpacity = PressedOpacity;
    HandleOpacity();
    _onPointerDown.Invoke();
}

void TouchJoystick::OnDrag(PointerEventData& eventData)
{
    if (!_initialized)
    {
        Initialize();
    }
    _onDrag.Invoke();
    if (Vector3 world; ConvertToWorldPoint(eventData, world))
    {
        MoveKnobTo(world);
    }
}

void TouchJoystick::OnPointerUp(PointerEventData& eventData)
{
    (void)eventData;
    EndDrag();
}

} // namespace Vantrel::Platform
