/*
 * Adds outside control to the auto-hiding stick: resetting, clearing, showing, hiding and blocking
 * touch. Visibility works through the root group's alpha together with the stick's own alphas,
 * while touch is switched separately, so hiding does not change whether the stick is interactable.
 */
#include "ui/hud/TouchAutoHideJoystick.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

TouchAutoHideJoystick::TouchAutoHideJoystick(const TouchAutoHideJoystick& other)
    : Cloneable(other), Engine::ITouchAutoHideJoystick()
{
}

void TouchAutoHideJoystick::Initialize()
{
    TouchAutoHideStick::Initialize();
    // May find no group; the root alpha is then skipped and only the stick's own alphas change.
    _rootCanvasGroup =
        Platform::Ref<Platform::CanvasGroup>(gameObject().GetComponent<Platform::CanvasGroup>());
}

void TouchAutoHideJoystick::ResetJoystick()
{
    SetValue({});
    FadeOut();
}

void TouchAutoHideJoystick::Clear()
{
    StopReporting();
    FadeOut();
    // Raised last, so release listeners run after reporting has stopped and the fade has been
    // asked for.
    PointerUpEvent().Invoke();
}

void TouchAutoHideJoystick::SetInteractable(bool interactable)
{
    SetTouchable(interactable);
}

void TouchAutoHideJoystick::Show()
{
    SetRootAlpha(1.0f);
    SetAlphas(1.0f, 1.0f);
}

void TouchAutoHideJoystick::Hide()
{
    SetRootAlpha(0.0f);
    SetAlphas(0.0f, 0.0f);
}

void TouchAutoHideJoystick::EnableTouch()
{
    SetTouchable(true);
}

void TouchAutoHideJoystick::DisableTouch()
{
    SetTouchable(false);
}

void TouchAutoHideJoystick::SetRootAlpha(float alpha)
{
    if (Platform::CanvasGroup* root = _rootCanvasGroup.Get())
    {
        root->SetAlpha(alpha);
    }
}

void TouchAutoHideJoystick::SetTouchable(bool touchable)
{
    // Only the background and knob groups are switched; the root group keeps its own interactable
    // state.
    for (Platform::CanvasGroup* group : {BackgroundGroup(), KnobGroup()})
    {
        if (group != nullptr)
        {
            group->SetInteractable(touchable);
        }
    }
}

} // namespace Vantrel::UI
