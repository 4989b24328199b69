/*
 * Turns pointer callbacks into joystick events around the toolkit stick's own handling. The press
 * flag pairs each Press event with one Release, and the cancel flag, updated by drags, is handed
 * out with that release. Both pointer down and drag initialize the stick if that has not happened
 * yet.
 */
#include "levelobjects/presentation/VTJoystick.h"

#include "match/core/session/SessionRunnerLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

// Press and cancel state are left out, so a copy starts unpressed; its own Initialize reads the
// cancel position.
VTJoystick::VTJoystick(const VTJoystick& other)
    : Cloneable(other), IVTJoystick(other), _joystickType(other._joystickType),
      _cancelArea(other._cancelArea), _cancelBuffer(other._cancelBuffer)
{
}

void VTJoystick::Initialize()
{
    TouchJoystick::Initialize();
    if (Platform::GameObject* area = _cancelArea.Get())
    {
        // Read once here: an area that moves later is still measured at this position until
        // Initialize runs again.
        const Platform::Vector3 position = area->transform().Position();
        _cancelPosition = {position.x, position.y};
    }
}

Platform::Net::PlayerRef VTJoystick::LocalPlayer() const
{
    Platform::Net::NetworkRunner* runner = SessionRunnerLookup::Find();
    return runner != nullptr ? runner->LocalPlayer() : Platform::Net::PlayerRef::None();
}

void VTJoystick::ShowCancelArea(bool shown)
{
    if (Platform::GameObject* area = _cancelArea.Get())
    {
        area->SetActive(shown);
    }
}

// Does nothing while pressed, so OnDrag can call it too and a drag without a pointer down still
// raises Press first.
void VTJoystick::Press()
{
    if (_isPressed)
    {
        return;
    }
    _isPressed = true;
    VTJoystickEvent::Trigger(_joystickType, VTJoystickEvent::E::Press, Value(), LocalPlayer(), false);
}

void VTJoystick::Release()
{
    if (!_isPressed)
    {
        return;
    }
    _isPressed = false;
    VTJoystickEvent::Trigger(_joystickType, VTJoystickEvent::E::Release, Value(), LocalPlayer(),
                             _shouldCancel);
    // A cancelled drag does not carry over into the next press.
    _shouldCancel = false;
}

void VTJoystick::OnPointerDown(Platform::PointerEventData& eventData)
{
    if (!IsInitialized())
    {
        Initialize();
    }
    ShowCancelArea(true);
    Press();
    TouchJoystick::OnPointerDown(eventData);
}

void VTJoystick::OnDrag(Platform::PointerEventData& eventData)
{
    if (!IsInitialized())
    {
        Initialize();
    }
    Platform::Vector3 world;
    if (!ConvertToWorldPoint(eventData, world))
    {
        return;
    }
    const Platform::Vector2 pointer{world.x, world.y};
    const Platform::Vector2 neutral{NeutralPosition().x, NeutralPosition().y};
    // With the centre at 0, the area at 10 and a buffer of 1 on one axis, a pointer at 6 cancels
    // (6 > 4 + 1), while one at 5.5 does not (5.5 = 4.5 + 1).
    if (_cancelArea.Get() != nullptr &&
        (pointer - neutral).Magnitude() > (pointer - _cancelPosition).Magnitude() + _cancelBuffer)
    {
        PlaceKnob({_cancelPosition.x, _cancelPosition.y, NeutralPosition().z});
        _shouldCancel = true;
        VTJoystickEvent::Trigger(_joystickType, VTJoystickEvent::E::Drag, Value(), LocalPlayer(), true);
        return;
    }
    _shouldCancel = false;
    Press();
    TouchJoystick::OnDrag(eventData);
    VTJoystickEvent::Trigger(_joystickType, VTJoystickEvent::E::Drag, Value(), LocalPlayer(), false);
}

void VTJoystick::OnPointerUp(Platform::PointerEventData& eventData)
{
    ShowCancelArea(false);
    // Raised before the base class handles the pointer up, so the event carries the stick's value
    // from before that handling.
    Release();
    TouchJoystick::OnPointerUp(eventData);
}

} // namespace Vantrel::Engine
