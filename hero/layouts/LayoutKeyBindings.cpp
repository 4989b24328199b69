/*
 * Supplies a fixed list of extra key bindings and appends it to an action map. The work runs in
 * two passes, checking and then adding, with the map switched off during the second if it was on.
 */
#include "hero/layouts/LayoutKeyBindings.h"

#include "platform/input/InputActionMap.h"

#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

Platform::InputBinding Binding(const char* id, const char* path, const char* action)
{
    Platform::InputBinding binding;
    binding.id = id;
    binding.path = path;
    binding.action = action;
    return binding;
}

} // namespace

const std::vector<Platform::InputBinding>& LayoutKeyBindings::Bindings()
{
    static const std::vector<Platform::InputBinding> bindings = {
        Binding("a1f0c3d2-7b64-4e85-9c1a-2f3e4d5c6b01", "<Keyboard>/c", "Wire"),
        Binding("a1f0c3d2-7b64-4e85-9c1a-2f3e4d5c6b02", "<Keyboard>/slash", "Wire"),
        Binding("a1f0c3d2-7b64-4e85-9c1a-2f3e4d5c6b03", "<Gamepad>/buttonNorth", "Wire"),
    };
    return bindings;
}

void LayoutKeyBindings::AddTo(Platform::InputActionMap& map)
{
    // Checking the whole list before touching the map means that a missing action throws while the
    // map still has its old bindings and enabled state.
    for (const Platform::InputBinding& binding : Bindings())
    {
        if (map.FindAction(binding.action) == nullptr)
        {
            throw std::invalid_argument("the action map '" + map.name() + "' has no action '" +
                                        binding.action + "' for the layouts' key " + binding.path);
        }
    }
    // Remembered so that a map which arrives disabled is not switched on as a side effect.
    const bool enabled = map.enabled();
    if (enabled)
    {
        map.Disable();
    }
    for (const Platform::InputBinding& binding : Bindings())
    {
        map.AddBinding(binding);
    }
    if (enabled)
    {
        map.Enable();
    }
}

} // namespace Vantrel::Engine
