#include "ui/hud/TouchAutoHideJoystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"

namespace Vantrel::UI
{

TouchAutoHideJoystick::TouchAutoHideJoystick(const TouchAutoHideJoystick& other)
    : Cloneable(other), Engine::ITouchAutoHideJoystick(), _knobCanvasGroup(other._knobCanvasGroup),
      _backgroundCanvasGroup(other._backgroundCanvasGroup)
{
}

void TouchAutoHideJoystick::Initialize()
{
    TouchJoystick::Initialize();
    _rootCanvasGroup =
        Platform::Ref<Platform::CanvasGroup>(gameObject().GetComponent<Platform::CanvasGroup>());
    if (Platform::CanvasGroup* knob = _knobCanvasGroup.Get())
    {
        SetKnob(&knob->transform());
        SetOpacityGroup(knob);
    }
}

void TouchAutoHideJoystick::SetAlphas(float background, float knob)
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

void TouchAutoHideJoystick::OnPointerDown(Platform::PointerEventData& eventData)
{
    if (!IsInitialized())
    {
        Initialize();
    }
    // An overlay canvas: the touch's screen point is its place.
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

void TouchAutoHideJoystick::OnPointerUp(Platform::PointerEventData& eventData)
{
    (void)eventData;
    EndDrag();
    SetAlphas(0.0f, 0.0f);
    SetTargetOpacity(0.0f);
}

void TouchAutoHideJoystick::Update()
{
    if (_invokeJoystick)
    {
        RaiseValueEvents();
    }
    HandleOpacity();
}

void TouchAutoHideJoystick::ResetJoystick()
{
    SetValue({});
    SetAlphas(0.0f, 0.0f);
    SetTargetOpacity(0.0f);
}

void TouchAutoHideJoystick::Clear()
{
    _invokeJoystick = false;
    SetAlphas(0.0f, 0.0f);
    SetTargetOpacity(0.0f);
    PointerUpEvent().Invoke();
}

void TouchAutoHideJoystick::SetInteractable(bool interactable)
{
    if (interactable)
    {
        EnableTouch();
    }
    else
    {
        DisableTouch();
    }
}

void TouchAutoHideJoystick::Show()
{
    if (Platform::CanvasGroup* root = _rootCanvasGroup.Get())
    {
        root->SetAlpha(1.0f);
    }
    SetAlphas(1.0f, 1.0f);
}

void TouchAutoHideJoystick::Hide()
{
    if (Platform::CanvasGroup* root = _rootCanvasGroup.Get())
    {
        root->SetAlpha(0.0f);
    }
    SetAlphas(0.0f, 0.0f);
}

void TouchAutoHideJoystick::EnableTouch()
{
    for (Platform::CanvasGroup* group : {_backgroundCanvasGroup.Get(), _knobCanvasGroup.Get()})
    {
        if (group != nullptr)
        {
            group->SetInteractable(true);
        }
    }
}

void TouchAutoHideJoystick::DisableTouch()
{
    for (Platform::CanvasGroup* group : {_backgroundCanvasGroup.Get(), _knobCanvasGroup.Get()})
    {
        if (group != nullptr)
        {
            group->SetInteractable(false);
        }
    }
}

} // namespace Vantrel::UI
