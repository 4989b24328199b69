/*
 * Turns a stream of control values into the phases and notifications of one action. Enable moves
 * it from Disabled to Waiting, Update carries it through Started to Performed and, on release,
 * through Canceled back to Waiting. Performed lasts for as long as the control is held.
 */
#include "platform/input/InputAction.h"

namespace Vantrel::Platform
{

namespace
{
// Press and release share this threshold: a button value falling from 0.6 to 0.49 cancels the
// action.
constexpr float kPressPoint = 0.5f;
}

InputAction::InputAction(InputActionMap& map, Definition definition)
    : _map(map), _definition(std::move(definition))
{
}

bool InputAction::IsPressed() const
{
    return _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
}

bool InputAction::Actuated(const Vector2& value) const
{
    const float size = value.Magnitude();
    return _definition.type == InputActionType::Button ? size >= kPressPoint : size > 0.0f;
}

void InputAction::Raise(const InputActionEvent& event, InputActionPhase phase)
{
    // Stored before the subscribers run, so a handler that reads the phase or disables the action
    // already sees the new one.
    _phase = phase;
    event.Raise(InputCallbackContext{this, phase, _value});
}

void InputAction::Enable(const Vector2& current)
{
    if (enabled())
    {
        return;
    }
    _phase = InputActionPhase::Waiting;
    _value = Vector2::Zero();
    _pressedInUpdate = false;
    _waitForRest = !_definition.initialStateCheck && Actuated(current);
    if (!_waitForRest)
    {
        // Runs a full update at once, so started and performed can be raised from inside Enable.
        Update(current);
    }
}

void InputAction::Disable()
{
    if (!enabled())
    {
        return;
    }
    if (IsPressed())
    {
        // Cleared first, so canceled handlers receive a zero value.
        _value = Vector2::Zero();
        Raise(canceled, InputActionPhase::Canceled);
    }
    _phase = InputActionPhase::Disabled;
    _value = Vector2::Zero();
    _pressedInUpdate = false;
}

void InputAction::Update(const Vector2& value)
{
    if (!enabled())
    {
        return;
    }
    _pressedInUpdate = false;
    const bool actuated = Actuated(value);
    if (_waitForRest)
    {
        if (actuated)
        {
            return;
        }
        _waitForRest = false;
    }
    if (!actuated)
    {
        if (IsPressed())
        {
            _value = Vector2::Zero();
            Raise(canceled, InputActionPhase::Canceled);
            _phase = InputActionPhase::Waiting;
        }
        _value = Vector2::Zero();
        return;
    }
    if (!IsPressed())
    {
        _value = value;
        _pressedInUpdate = true;
        Raise(started, InputActionPhase::Started);
        if (_phase != InputActionPhase::Started)
        {
            return; // a handler disabled the action
        }
        Raise(performed, InputActionPhase::Performed);
        return;
    }
    // The comparison is exact, so the slightest change raises performed again. A held button
    // action raises nothing more.
    if (_definition.type == InputActionType::Value && !(value.x == _value.x && value.y == _value.y))
    {
        _value = value;
        Raise(performed, InputActionPhase::Performed);
    }
}

} // namespace Vantrel::Platform
