#pragma once

#include <string_view>

namespace Vantrel::Engine
{

// The embedded "InputPlayerActions" definition: the one action map "Player" with its ten actions and their
// default keyboard and gamepad bindings (InputActionAsset's JSON form).
std::string_view InputPlayerActionsDocument();

} // namespace Vantrel::Engine
