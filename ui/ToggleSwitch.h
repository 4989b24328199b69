#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace Vantrel::UI
{

// An on/off switch drawn as the slider on its object, which slides between its ends with an eased
// animation. The switch takes the clicks (the slider is made non-interactable, and still looks normal). A
// click announces the new state when its slide ends; a slide cut short by another click announces nothing;
// setting the state directly announces at once. Disabling the object mid-slide leaves it at its state's end
// without a word.
class ToggleSwitch final : public Platform::Cloneable<ToggleSwitch>, public Platform::IPointerClickHandler
{
public:
    using Ease = std::function<float(float)>;

    ToggleSwitch() = default;
    ToggleSwitch(const ToggleSwitch& other);

    bool IsToggleOn() const { return _isToggleOn; }
    // Without animation: stores, announces, and puts the slider at its end at once.
    void SetIsToggleOn(bool value);
    // Subscribers hear the new state.
    Platform::UIEvent<bool>& ToggleOn() { return _onToggle; }
    // Flips with animation.
    void Toggle();
    void SetStateAndStartAnimation(bool state);
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    float SliderValue() const { return _sliderValue; }
    float AnimationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
    // The easing of a slide over 0..1 (ease-in-out by default).
    void SetEase(Ease ease) { _sliderEase = std::move(ease); }
    bool IsSliding() const;

    // Ease-in-out from (0,0) to (1,1) with flat ends.
    static float EaseInOut(float t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Platform::Routine Slide(float start, float end);
    void Write(float value);
    void StopSlide();

    bool _isToggleOn = true;
    VANTREL_FIELD(ToggleSwitch, _isToggleOn);
    float _animationDuration = 0.5f;
    VANTREL_FIELD(ToggleSwitch, _animationDuration);

    float _sliderValue = 1.0f;
    Ease _sliderEase = &ToggleSwitch::EaseInOut;
    Platform::Ref<Platform::Slider> _slider;
    Platform::UIEvent<bool> _onToggle;
    Platform::RoutineHandle _slide;
};

} // namespace Vantrel::UI
