#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/TouchJoystick.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantrel::UI
{

// What the two hiding touch sticks share: a knob and a background, each on its canvas group, that stay
// invisible until the stick's area is touched; the touch places both at the touch point and makes it the
// stick's neutral place. From the first touch on the stick reports its value every frame (zero after a
// release) until StopReporting.
class TouchAutoHideStick : public Platform::TouchJoystick
{
public:
    void Initialize() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    bool IsReporting() const { return _invokeJoystick; }
    // The knob's and the background's groups (the tutorial's knob hint moves the one and shows the other).
    Platform::CanvasGroup* KnobGroup() const { return _knobCanvasGroup.Get(); }
    Platform::CanvasGroup* BackgroundGroup() const { return _backgroundCanvasGroup.Get(); }

protected:
    TouchAutoHideStick() = default;
    TouchAutoHideStick(const TouchAutoHideStick& other);

    void Update() override;

    void SetAlphas(float background, float knob);
    // Background and knob faded out, the pressed look released.
    void FadeOut();
    void StopReporting() { _invokeJoystick = false; }

private:
    Platform::Ref<Platform::CanvasGroup> _knobCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideStick, _knobCanvasGroup, "knobCanvasGroup");
    Platform::Ref<Platform::CanvasGroup> _backgroundCanvasGroup;
    VANTREL_FIELD_NAMED(TouchAutoHideStick, _backgroundCanvasGroup, "backgroundCanvasGroup");
    bool _invokeJoystick = false;
};

} // namespace Vantrel::UI
