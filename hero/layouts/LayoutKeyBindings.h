#pragma once

#include "platform/input/InputBinding.h"

#include <vector>

namespace Vantrel::Platform
{
class InputActionMap;
}

namespace Vantrel::Engine
{

// The keys and gamepad buttons that stand in for the layouts' on-screen buttons whose actions the default
// action map leaves unbound, so that a keyboard or gamepad player has every in-game button: the wire is C
// (or "/", beside the item's and skill's keys) and the gamepad's north face button. The wire swings while its
// button is held, so its bindings carry no press interaction.
class LayoutKeyBindings
{
public:
    LayoutKeyBindings() = delete;

    // The bindings, in the order they are added.
    static const std::vector<Platform::InputBinding>& Bindings();

    // Appends them to a map that has their actions (std::invalid_argument otherwise, nothing added). An
    // enabled map is disabled while they are added and enabled again.
    static void AddTo(Platform::InputActionMap& map);
};

} // namespace Vantrel::Engine
