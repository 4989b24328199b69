#include "platform/toolkit/TouchJoystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantrel::Platform
{

TouchJoystick::TouchJoystick(const TouchJoystick& other)
    : Cloneable(other), MaxRange(other.MaxRange), _knob(other._knob)
{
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
    _value = offset / range;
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
}

void TouchJoystick::OnDrag(PointerEventData& eventData)
{
    if (!_initialized)
    {
        Initialize();
    }
    if (Vector3 world; ConvertToWorldPoint(eventData, world))
    {
        MoveKnobTo(world);
    }
}

void TouchJoystick::OnPointerUp(PointerEventData& eventData)
{
    (void)eventData;
    ResetKnob();
}

} // namespace Vantrel::Platform
