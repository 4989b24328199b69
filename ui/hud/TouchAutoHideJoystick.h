#pragma once

#include "match/core/ui/hud/ITouchAutoHideJoystick.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/hud/TouchAutoHideStick.h"

namespace Vantrel::UI
{

// The free touch stick of the joystick layout: invisible until its area is touched, then shown centred on
// the touch, following the drag and fading out on release. From the first touch on it reports its value
// every frame (zero after a release) until Clear stops it.
class TouchAutoHideJoystick final : public Platform::Cloneable<TouchAutoHideJoystick, TouchAutoHideStick>,
                                    public Engine::ITouchAutoHideJoystick
{
public:
    TouchAutoHideJoystick() = default;
    TouchAutoHideJoystick(const TouchAutoHideJoystick& other);

    void Initialize() override;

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

private:
    void SetRootAlpha(float alpha);
    void SetTouchable(bool touchable);

    Platform::Ref<Platform::CanvasGroup> _rootCanvasGroup;
};

} // namespace Vantrel::UI
