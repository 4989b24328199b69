/*
 * Runs a hidden touch stick from press to release. A press moves background and knob to the touch,
 * makes that place neutral and shows both; a release ends the drag and fades them. Reporting
 * starts with the first press and outlives the release, so Update keeps raising the value until
 * StopReporting.
 */
#include "ui/hud/TouchAutoHideStick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"

namespace Vantrel::UI
{

// _invokeJoystick is left out, so a copy starts silent even when its source is reporting.
TouchAutoHideStick::TouchAutoHideStick(const TouchAutoHideStick& other)
    : TouchJoystick(other), _knobCanvasGroup(other._knobCanvasGroup),
      _backgroundCanvasGroup(other._backgroundCanvasGroup)
{
}

void TouchAutoHideStick::Initialize()
{
    TouchJoystick::Initialize();
    if (Platform::CanvasGroup* knob = _knobCanvasGroup.Get())
    {
        SetKnob(&knob->transform());
        SetOpacityGroup(knob);
    }
}

void TouchAutoHideStick::SetAlphas(float background, float knob)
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

void TouchAutoHideStick::FadeOut()
{
    SetAlphas(0.0f, 0.0f);
    // The target has to drop as well, or HandleOpacity in the next Update could bring the knob
    // back towards PressedOpacity.
    SetTargetOpacity(0.0f);
}

void TouchAutoHideStick::OnPointerDown(Platform::PointerEventData& eventData)
{
    if (!IsInitialized())
    {
        Initialize();
    }
    // An overlay canvas: the touch's screen point is its place.
    Platform::Vector3 place(eventData.Position().x, eventData.Position().y, transform().Position().z);
    if (Platform::Vector3 world; ConvertToWorldPoint(eventData, world))
    {
        // Only x and y come from the touch; the stick keeps its own depth.
        place = Platform::Vector3(world.x, world.y, transform().Position().z);
    }
    _invokeJoystick = true;
    if (Platform::CanvasGroup* background = _backgroundCanvasGroup.Get())
    {
        background->SetAlpha(PressedOpacity);
        background->transform().SetPosition(place);
    }
    PlaceKnob(place);
    SetNeutralPosition();
    SetTargetOpacity(PressedOpacity);
    // Applied at once rather than in the next Update.
    HandleOpacity();
    PointerDownEvent().Invoke();
}

void TouchAutoHideStick::OnPointerUp(Platform::PointerEventData& eventData)
{
    (void)eventData;
    EndDrag();
    FadeOut();
}

void TouchAutoHideStick::Update()
{
    if (_invokeJoystick)
    {
        RaiseValueEvents();
    }
    HandleOpacity();
}

} // namespace Vantrel::UI
