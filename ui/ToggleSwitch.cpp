/*
 * Keeps an on/off state and the slider position that shows it, 1 for on and 0 for off. A click
 * flips the state at once; a routine then moves the slider over the following frames and announces
 * on arrival. Write sets the stored value and the slider together, and StopSlide runs before a new
 * slide starts, so two slides never compete for the slider.
 */
#include "ui/ToggleSwitch.h"

#include "platform/async/Routines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Vantrel::UI
{

// The slider reference and the slide handle are not copied: a clone finds its own slider in Awake.
ToggleSwitch::ToggleSwitch(const ToggleSwitch& other)
    : Cloneable(other), _isToggleOn(other._isToggleOn), _animationDuration(other._animationDuration),
      _sliderValue(other._sliderValue), _sliderEase(other._sliderEase), _onToggle(other._onToggle)
{
}

float ToggleSwitch::EaseInOut(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // For example, 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5.
    return t * t * (3.0f - 2.0f * t);
}

void ToggleSwitch::Awake()
{
    _slider = Platform::Ref<Platform::Slider>(gameObject().GetComponent<Platform::Slider>());
    if (Platform::Slider* slider = _slider.Get())
    {
        slider->SetInteractable(false);
        Platform::ColorBlock colors = slider->Colors();
        // Opaque white as the disabled tint leaves the slider's own colours unchanged.
        colors.disabledColor = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
        slider->SetColors(colors);
        slider->SetTransition(Platform::Selectable::Transition::None);
    }
    _sliderValue = _isToggleOn ? 1.0f : 0.0f;
    Write(_sliderValue);
}

void ToggleSwitch::Write(float value)
{
    _sliderValue = value;
    if (Platform::Slider* slider = _slider.Get())
    {
        slider->SetValueWithoutNotify(value);
    }
}

void ToggleSwitch::SetIsToggleOn(bool value)
{
    _isToggleOn = value;
    // Listeners run before the slider moves: they read the new IsToggleOn but still the old
    // SliderValue.
    _onToggle.Invoke(value);
    StopSlide();
    Write(value ? 1.0f : 0.0f);
}

void ToggleSwitch::Toggle()
{
    SetStateAndStartAnimation(!_isToggleOn);
}

void ToggleSwitch::OnPointerClick(Platform::PointerEventData&)
{
    Toggle();
}

void ToggleSwitch::SetStateAndStartAnimation(bool state)
{
    _isToggleOn = state;
    StopSlide();
    const Platform::Slider* slider = _slider.Get();
    // Starting from where the slider stands avoids a jump: a slide to 1 cut short at 0.3 turns
    // back from 0.3.
    const float start = slider != nullptr ? slider->Value() : _sliderValue;
    if (!gameObject().ActiveInHierarchy())
    {
        // On an inactive object the slider goes straight to its end, and nothing is announced.
        Write(state ? 1.0f : 0.0f);
        return;
    }
    _slide = Platform::StartRoutine(*this, Slide(start, state ? 1.0f : 0.0f));
}

bool ToggleSwitch::IsSliding() const
{
    return Platform::IsRoutineRunning(_slide);
}

void ToggleSwitch::StopSlide()
{
    if (Platform::IsRoutineRunning(_slide))
    {
        Platform::StopRoutine(_slide);
    }
    _slide = {};
}

Platform::Routine ToggleSwitch::Slide(float start, float end)
{
    if (_animationDuration > 0.0f)
    {
        float t = 0.0f;
        while (t < _animationDuration)
        {
            t += Platform::Time::DeltaTime();
            // The clamp holds the last step, where t may pass the duration, and any custom easing
            // within the ends. With 0.5 seconds and a 0.1 second frame, the first default step is
            // 0.104.
            const float eased = std::clamp(
                _sliderEase ? _sliderEase(t / _animationDuration) : t / _animationDuration, 0.0f, 1.0f);
            Write(start + eased * (end - start));
            co_yield nullptr;
        }
    }
    Write(end);
    // Cleared before the announcement, so a listener that starts a new slide keeps its handle.
    _slide = {};
    _onToggle.Invoke(_isToggleOn);
}

void ToggleSwitch::OnDisable()
{
    StopSlide();
    Write(_isToggleOn ? 1.0f : 0.0f);
}

} // namespace Vantrel::UI
