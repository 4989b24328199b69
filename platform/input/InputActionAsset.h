#pragma once

#include "platform/input/InputActionMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// A set of action maps built from a JSON definition; each FromJson call builds an independent copy, so
// enabling one copy leaves the others as they are. The definition:
//
//   { "name": "...", "maps": [ { "name": "Player", "id": "...",
//       "actions": [ { "name": "Move", "id": "...", "type": "Value" | "Button", "expectedControlType":
//       "Vector2",
//                      "interactions": "", "initialStateCheck": true } ],
//       "bindings": [ { "name": "", "id": "...", "path": "<Keyboard>/w", "interactions": "Press", "groups":
//       "",
//                       "action": "Move", "isComposite": false, "isPartOfComposite": false } ] } ],
//     "controlSchemes": [] }
//
// Missing optional fields take the defaults shown; a malformed document, an unknown action type or a binding
// naming an unknown action throws std::invalid_argument naming the fault.
class InputActionAsset
{
public:
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    // "Map/Action", an action's name (first map holding it) or its id. Throws std::out_of_range when
    // throwIfNotFound and there is none.
    InputAction* FindAction(std::string_view nameOrPath, bool throwIfNotFound = false) const;
    // The first binding in the group mask names, and its action; -1 when none.
    int FindBinding(const std::string& group, InputAction*& action) const;
    bool Contains(const InputAction& action) const;
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;

    void Enable();
    void Disable();
    bool enabled() const;

    std::optional<std::string> bindingMask() const { return _bindingMask; }
    void setBindingMask(std::optional<std::string> mask);
    std::optional<std::vector<InputControl::Device>> devices() const { return _devices; }
    void setDevices(std::optional<std::vector<InputControl::Device>> devices);

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<std::string> _controlSchemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<InputControl::Device>> _devices;
};

} // namespace Vantrel::Platform
