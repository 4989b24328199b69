#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/input/InputActionPhase.h"

namespace Vantrel::Platform
{

class InputAction;

// What an action's notification tells its handlers: the action, the phase it entered and its value then.
struct InputCallbackContext
{
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    Vector2 ReadVector2() const { return value; }
    float ReadFloat() const { return value.Magnitude(); }
    bool ReadValueAsButton() const { return value.Magnitude() >= 0.5f; }
};

} // namespace Vantrel::Platform
