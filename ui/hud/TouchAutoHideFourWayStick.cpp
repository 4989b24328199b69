#include "ui/hud/TouchAutoHideFourWayStick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace Vantrel::UI
{

TouchAutoHideFourWayStick::TouchAutoHideFourWayStick(const TouchAutoHideFourWayStick& other)
    : Cloneable(other), Engine::ITouchAutoHideFourWayStick(), _knobCanvasGroup(other._knobCanvasGroup),
      _backgroundCanvasGroup(other._backgroundCanvasGroup)
{
}

void TouchAutoHideFourWayStick::Initialize()
{
    TouchJoystick::Initialize();
    _initialPosition = transform().LocalPosition();
    if (Platform::CanvasGroup* knob = _knobCanvasGroup.Get())
    {
        SetKnob(&knob->transform());
        SetOpacityGroup(knob);
    }
}

void TouchAutoHideFourWayStick::SetAlphas(float background, float knob)
{
    if (Platform::CanvasGroup* group = _backgroundCanvasGroup.Get())
    {
        group->SetAlpha(background);
    }
    if (Platform::CanvasGroup* group = _knobCanvasGroup.Get())
    {
        group->SetAlpha(knob);
    }
}

void TouchAutoHideFourWayStick::OnPointerDown(Platform::PointerEventData& eventData)
{
    if (!IsInitialized())
    {
        Initialize();
    }
    _newPosition =
        Platform::Vector3(eventData.Position().x, eventData.Position().y, transform().Position().z);
    if (Platform::Vector3 world; ConvertToWorldPoint(eventData, world))
    {
        _newPosition = Platform::Vector3(world.x, world.y, transform().Position().z);
    }
    _invokeJoystick = true;
    if (Platform::CanvasGroup* background = _backgroundCanvasGroup.Get())
    {
        background->SetAlpha(PressedOpacity);
        background->transform().SetPosition(_newPosition);
    }
    PlaceKnob(_newPosition);
    SetNeutralPosition();
    SetTargetOpacity(PressedOpacity);
    HandleOpacity();
    PointerDownEvent().Invoke();
}

void TouchAutoHideFourWayStick::OnDrag(Platform::PointerEventData& eventData)
{
    DragEvent().Invoke();
    Platform::Vector3 target;
    if (!ConvertToWorldPoint(eventData, target))
    {
        return;
    }
    const Platform::Vector3& neutral = NeutralPosition();
    Platform::Vector2 offset{target.x - neutral.x, target.y - neutral.y};
    if (!_directionSet)
    {
        _directionSet = true;
        _moveDirection =
            std::fabs(offset.x) > std::fabs(offset.y) ? MoveDirection::HORIZONTAL : MoveDirection::VERTICAL;
    }
    const float range = MaxRange > 0.0f ? MaxRange : 1.0f;
    if (offset.Magnitude() > range)
    {
        offset = offset.Normalized() * range;
    }
    if (_moveDirection == MoveDirection::HORIZONTAL || !Vertical)
    {
        offset.y = 0.0f;
    }
    if (_moveDirection == MoveDirection::VERTICAL || !Horizontal)
    {
        offset.x = 0.0f;
    }
    SetValue({EvaluateAxis(offset.x, Horizontal), EvaluateAxis(offset.y, Vertical)});
    PlaceKnob({neutral.x + offset.x, neutral.y + offset.y, neutral.z});
}

void TouchAutoHideFourWayStick::OnPointerUp(Platform::PointerEventData& eventData)
{
    (void)eventData;
    EndDrag();
    SetAlphas(0.0f, 0.0f);
    SetTargetOpacity(0.0f);
    _directionSet = false;
}

void TouchAutoHideFourWayStick::Update()
{
    if (_invokeJoystick)
    {
        RaiseValueEvents();
    }
    HandleOpacity();
}

} // namespace Vantrel::UI
