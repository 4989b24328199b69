#pragma once

namespace Vantrel::Platform
{

// Where an action stands: Disabled until enabled, then Waiting for its control; Started and Performed when
// the control is actuated (a value action stays Performed while it moves); Canceled when it returns to rest,
// after which it waits again.
enum class InputActionPhase
{
    Disabled,
    Waiting,
    Started,
    Performed,
    Canceled,
};

} // namespace Vantrel::Platform
