#pragma once

namespace Vantrel::Platform
{

// A value action reports a continuous value while its control is moved off rest; a button action reports
// presses.
enum class InputActionType
{
    Value,
    Button,
};

} // namespace Vantrel::Platform
