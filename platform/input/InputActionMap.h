#pragma once

#include "platform/engine/HookHandle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputControl.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class InputSystem;

// A named set of actions and their bindings. While enabled it reads the current engine's input system in
// every frame's input stage, right after the devices' state for the frame is formed, and updates its
// actions in order; a backend that drives frames itself may call Update.
//
// A binding counts when its control is known, its device is among the devices (when those are set) and it
// is in the binding mask's group (when one is set). A 4-direction composite takes each part's largest value
// (W and Up Arrow together are one up) and gives (right - left, up - down), shortened to length 1.
class InputActionMap
{
public:
    InputActionMap(std::string name, std::string id);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;
    ~InputActionMap();

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }

    // Building: actions first, then bindings naming them (an unknown action name throws
    // std::invalid_argument).
    InputAction& AddAction(InputAction::Definition definition);
    void AddBinding(InputBinding binding);

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }
    // By name or id; null when it has none.
    InputAction* FindAction(std::string_view nameOrId) const;

    // Enabling needs a current engine (std::logic_error otherwise).
    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }
    void Update(const InputSystem& input);

    std::optional<std::string> bindingMask;
    std::optional<std::vector<InputControl::Device>> devices;

private:
    bool Counts(const InputBinding& binding) const;
    Vector2 ReadAction(const InputAction& action, const InputSystem& input) const;
    Vector2 ReadComposite(std::size_t index, const InputSystem& input) const;

    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;
    HookHandle _hook;
};

} // namespace Vantrel::Platform
