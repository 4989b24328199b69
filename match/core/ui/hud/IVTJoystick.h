#pragma once

namespace Vantrel::Engine
{

// A touch joystick placed on a control button: when the button moves, the joystick takes the button's new
// place as its neutral position (it may throw when it is not ready; callers ignore that).
class IVTJoystick
{
public:
    virtual ~IVTJoystick() = default;

    virtual void SetNeutralPosition() = 0;
};

} // namespace Vantrel::Engine
