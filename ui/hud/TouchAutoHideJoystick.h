#pragma once

#include "match/core/ui/hud/ITouchAutoHideJoystick.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/TouchJoystick.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantrel::UI
{

// The free touch stick of the joystick layout: invisible until its area is touched, then shown centred on
// the touch, following the drag and fading out on release. From the first touch on it reports its value
// every frame (zero after a release) until Clear stops it.
class TouchAutoHideJoystick final
    : public Platform::Cloneable<TouchAutoHideJoystick, Platform::TouchJoystick>,
      public Engine::ITouchAutoHideJoystick
{
public:
    TouchAutoHideJoystick() = default;
    TouchAutoHideJoystick(const TouchAutoHideJoystick& other);

    void Initialize() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    // ITouchAutoHideJoystick
    Platform::Event<Platform::Vector2>& ValueChanged() override { return ValueEvent(); }
    Platform::Event<>& PointerReleased() override { return PointerUpEvent(); }
    void ReturnToNeutral() override { ResetKnob(); }
    void ResetJoystick() override;
    void Clear() override;
    void SetInteractable(bool interactable) override;

    void Show();
    void Hide();
    void EnableTouch();
    void DisableTouch();
    bool IsReporting() const { return _invokeJoystick; }

protected:
    void Update() override;

private:
    void SetAlphas(float background, float knob);

    Platform::Ref<Platform::CanvasGroup> _knobCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideJoystick, _knobCanvasGroup, "knobCanvasGroup");
    Platform::Ref<Platform::CanvasGroup> _backgroundCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideJoystick, _backgroundCanvasGroup, "backgroundCanvasGroup");
    Platform::Ref<Platform::CanvasGroup> _rootCanvasGroup;
    Platform::Vector3 _newPosition;
    bool _invokeJoystick = false;
};

} // namespace Vantrel::UI
