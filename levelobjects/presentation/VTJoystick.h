#pragma once

#include "match/core/ui/hud/IVTJoystick.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/TouchJoystick.h"
#include "skills/detect/VTJoystickEvent.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// The skill and aim sticks of the match screen. A press, every drag and the release are raised as
// VTJoystickEvent with the stick's value. With a cancel area, a drag that brings the pointer nearer to the
// area than to the stick's centre (by more than the cancel buffer) parks the knob on the area and marks the
// stick as cancelling until a drag leaves it again; the release then carries ShouldCancel. The cancel area is
// shown from press to release.
class VTJoystick final : public Platform::Cloneable<VTJoystick, Platform::TouchJoystick>, public IVTJoystick
{
public:
    using JoystickType = VTJoystickEvent::Type;

    VTJoystick() = default;
    VTJoystick(const VTJoystick& other);

    JoystickType Type() const { return _joystickType; }
    void SetType(JoystickType type) { _joystickType = type; }
    Platform::GameObject* CancelArea() const { return _cancelArea.Get(); }
    void SetCancelArea(Platform::GameObject* area)
    {
        _cancelArea = Platform::Ref<Platform::GameObject>(area);
    }
    float CancelBuffer() const { return _cancelBuffer; }
    void SetCancelBuffer(float buffer) { _cancelBuffer = buffer; }
    bool IsPressed() const { return _isPressed; }
    bool ShouldCancel() const { return _shouldCancel; }

    void Initialize() override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;

    void SetNeutralPosition() override { TouchJoystick::SetNeutralPosition(); }

private:
    void Press();
    void Release();
    void ShowCancelArea(bool shown);
    Platform::Net::PlayerRef LocalPlayer() const;

    JoystickType _joystickType = JoystickType::Target;
    VANTREL_FIELD_NAMED(VTJoystick, _joystickType, "joystickType");
    Platform::Ref<Platform::GameObject> _cancelArea;
    VANTREL_FIELD_NAMED(VTJoystick, _cancelArea, "cancelArea");
    bool _isPressed = false;
    Platform::Vector2 _cancelPosition;
    float _cancelBuffer = 1.0f;
    VANTREL_FIELD_NAMED(VTJoystick, _cancelBuffer, "cancelBuffer");
    bool _shouldCancel = false;
};

} // namespace Vantrel::Engine
